package com.quillfern.Tumbleroot;

/** As much of the app's Java side as it takes to call into the game. */
public class AndroidBridgeManager {
    static {
        System.loadLibrary("tumbleroot");
    }

    private native void i18nFileChossedInMangager(String path);

    public static void chooseTable(String path) {
        new AndroidBridgeManager().i18nFileChossedInMangager(path);
    }
}
