package com.brimbalu;

/** What the test's build of the library adds. Each reports through {@link Bridge#probeSaw}. */
final class Probe {
    static native void callEveryMethod();
    static native void ask(String method, String signature);
    static native void fillSlots();
    static native void watchInput();
    static native void startLevel(int level);
    static native void fetch(String url);
}
