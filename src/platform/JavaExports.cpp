// What a Java host may call. It is linked into the program, where System.loadLibrary("tumbleroot") finds it.

#include <jni.h>

#include "app/LocalizeManager.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad_tumbleroot(JavaVM* /*machine*/, void* /*reserved*/) {
    return JNI_VERSION_1_8;
}

/// The player has chosen a text table. To be called on the game's thread.
JNIEXPORT void JNICALL Java_com_quillfern_Tumbleroot_AndroidBridgeManager_i18nFileChossedInMangager(
    JNIEnv* java, jobject /*caller*/, jstring path) {
    // A null string from Java is no choice at all, and would crash the conversion.
    if (const char* characters = path ? java->GetStringUTFChars(path, nullptr) : nullptr) {
        game::LocalizeManager::sharedInstance().i18nFileChossedInMangager(characters);
        java->ReleaseStringUTFChars(path, characters);
    }
}

}  // extern "C"
