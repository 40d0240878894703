/*
 * Starts a Java machine in the test process, calls the bridge's static chooseTable with the path
 * of a table and then with null, and checks the text and the stored setting that come of it.
 */
#include <jni.h>

#include "app/LocalizeManager.h"
#include "support/EngineTest.h"

namespace {

/// A real Java machine inside this process, which can have only one in its life.
JNIEnv* startJava() {
    std::string classPath = "-Djava.class.path=" BRIDGE_JAR;
    // The option points into classPath's own buffer, so the string has to live until the machine
    // is created.
    JavaVMOption option{classPath.data()};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 1, &option};
    JavaVM* machine = nullptr;
    void* java = nullptr;
    JNI_CreateJavaVM(&machine, &java, &arguments);
    return static_cast<JNIEnv*>(java);
}

using JavaExports = support::EngineTest;

TEST_F(JavaExports, ATableChosenInJavaBecomesTheGamesAndIsRemembered) {
    const std::string path = file("/sdcard/海盜.plist", engine::writePlist({{"OK", {std::string("Aye")}}}));
    JNIEnv* java = startJava();
    ASSERT_TRUE(java);
    jclass bridge = java->FindClass("com/quillfern/Tumbleroot/AndroidBridgeManager");
    ASSERT_TRUE(bridge);
    jmethodID chooseTable = java->GetStaticMethodID(bridge, "chooseTable", "(Ljava/lang/String;)V");
    ASSERT_TRUE(chooseTable);

    // The null comes second, so the checks below also show that it leaves the first choice
    // standing.
    for (jstring choice : {java->NewStringUTF(path.c_str()), jstring{}}) {
        java->CallStaticVoidMethod(bridge, chooseTable, choice);
        ASSERT_FALSE(java->ExceptionCheck());
    }

    EXPECT_EQ(std::string(game::LocalizeManager::sharedInstance().getStringByKey("OK")), "Aye");
    startWithEmptyScene();
    EXPECT_EQ(engine::settings().getString("cbhp9811", ""), path);
}

}  // namespace
