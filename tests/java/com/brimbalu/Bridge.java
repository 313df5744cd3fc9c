package com.brimbalu;

import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/** A host that writes down every call it gets. */
final class Bridge {
    static final int BEGAN = 0;
    static final int MOVED = 1;
    static final int ENDED = 2;

    static native void setAnalyticsUrl(String url);
    static native boolean start(int width, int height, String assetFolder, String profileFolder);
    static native void step();
    static native void touch(int phase, int finger, float x, float y);
    static native void pressBack();
    static native void pause();
    static native void resume();
    static native void stop();

    static native void rr(boolean ok, int id);
    static native void sns(int type, boolean ok, int extra);
    static native void lb(boolean submit, boolean ok, String board, String data);
    static native void sr(int type, boolean ok, String data);
    static native void url(int tag, boolean ok, String path);
    static native void aws(int type, String tag);
    static native void awc(int type, String tag);
    static native void awd(int type, String tag);
    static native void lar(String tag, boolean ok);

    static final List<String> calls = new ArrayList<>();
    private static final Thread gameThread = Thread.currentThread();

    private static boolean note(Object... words) {
        StringJoiner line = new StringJoiner(" ");
        for (Object word : words) {
            line.add(String.valueOf(word));
        }
        calls.add(Thread.currentThread() == gameThread ? line.toString() : "on another thread: " + line);
        return true;
    }

    static String getConfig(int key) { note("getConfig", key); return "value" + key; }
    static void showBanner(int place) { note("showBanner", place); }
    static void closeBanner() { note("closeBanner"); }
    static boolean hasRewardAd() { return note("hasRewardAd"); }
    static void showRewardAd(int id) { note("showRewardAd", id); }
    static boolean hasNative(String tag) { return !note("hasNative", tag); }
    static boolean showNativeBanner(String tag, int x, int y, int width, int height, String layout) {
        return note("showNativeBanner", tag, x, y, width, height, layout);
    }
    static void closeNativeBanner(String tag) { note("closeNativeBanner", tag); }
    static boolean hasGlimboIconAd() { return note("hasGlimboIconAd"); }
    static void showGlimboIconAd(int x, int y, int width, int height, String layout) {
        note("showGlimboIconAd", x, y, width, height, layout);
    }
    static void closeGlimboIconAd() { note("closeGlimboIconAd"); }
    static void rate() { note("rate"); }
    static void UM_startLevel(String level) { note("UM_startLevel", level); }
    static void UM_finishLevel(String level) { note("UM_finishLevel", level); }
    static void UM_failLevel(String level) { note("UM_failLevel", level); }
    static void UM_onEvent(String name) { note("UM_onEvent", name); }
    static void UM_onEvent(String name, String value) { note("UM_onEvent", name, value); }
    static boolean hasNotch() { return note("hasNotch"); }
    static void onQuit() { note("onQuit"); }

    static void probeSaw(String line) { note(line); }
    static boolean throwing() { throw new IllegalStateException(); }
}
