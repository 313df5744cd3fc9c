package com.brimbalu;

import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;

/** Runs one scenario against the library: {@code HostTest SCENARIO ASSETS}. */
public final class HostTest {
    private static String assets;

    public static void main(String[] arguments) throws Exception {
        assets = arguments[1];
        switch (arguments[0]) {
            case "PlaysTheShippedLibrary" -> playsTheShippedLibrary();
            case "CallsEveryHostMethod" -> callsEveryHostMethod();
            case "SurvivesMissingAndThrowingMethods" -> survivesMissingAndThrowingMethods();
            case "TakesCallbacksFromOtherThreads" -> takesCallbacksFromOtherThreads();
            case "TakesTouchesAndPauses" -> takesTouchesAndPauses();
            case "PostsAnalytics" -> postsAnalytics();
            default -> throw new IllegalArgumentException(arguments[0]);
        }
    }

    private static void playsTheShippedLibrary() {
        System.loadLibrary("brimbalu");
        Bridge.step();
        Bridge.rr(true, 2);
        expect(Bridge.start(0, 0, assets, null), false);
        expect(Bridge.start(1080, 2340, assets, null), true);
        expect(Bridge.start(1080, 2340, assets, null), false);
        // On the title screen Back means nothing.
        Bridge.pressBack();
        for (int frame = 0; frame < 200; frame++) {
            Bridge.awd(frame, "nobody listens");
            Bridge.step();
        }

        // By now the map is up, and has asked for its promotion icon in the layout of a tall screen.
        String calls = String.join(", ", Bridge.calls);
        expect(calls.replaceAll("( \\d+){4}", " AREA").replace("hasNotch, ", ""),
                "hasGlimboIconAd, showGlimboIconAd AREA glimbo/glimbo2.json");
        Bridge.calls.clear();
        Bridge.pressBack();
        Bridge.step();
        expectCalls("onQuit");

        Bridge.stop();
        Bridge.rr(true, 2);
        Bridge.step();
    }

    private static void callsEveryHostMethod() {
        startProbed();
        Probe.callEveryMethod();
        expectCalls("getConfig 9", "answer value9", "showBanner 4", "closeBanner", "hasRewardAd", "answer true",
                "showRewardAd 2", "hasNative native", "answer false",
                "showNativeBanner native 1 2 3 4 native/vctory.json", "answer true", "closeNativeBanner native",
                "hasGlimboIconAd", "answer true", "showGlimboIconAd 5 6 7 8 glimbo/glimbo1.json",
                "closeGlimboIconAd", "rate", "UM_startLevel level_12", "UM_finishLevel level_13",
                "UM_failLevel level_14", "UM_onEvent ads_gift", "UM_onEvent Levelleft_15 step_3",
                "hasNotch", "answer true true", "onQuit");
    }

    private static void survivesMissingAndThrowingMethods() {
        startProbed();
        Probe.ask("absent", "()Z");
        Probe.ask("rate", "()Z");
        Probe.ask("throwing", "()Z");
        Probe.ask("hasRewardAd", "()Z");
        expectCalls("found, true, pending: false false false", "found, true, pending: false false false",
                "found, true, pending: true false false", "hasRewardAd", "found, true, pending: true true false");
    }

    private static void takesCallbacksFromOtherThreads() throws InterruptedException {
        startProbed();
        Probe.fillSlots();
        String text = "caf\u00e9 \ud83d\udc36";
        List<Runnable> callbacks = List.of(() -> Bridge.rr(true, 2), () -> Bridge.sns(1, false, 3),
                () -> Bridge.lb(true, false, "a", "b"), () -> Bridge.sr(4, true, text),
                () -> Bridge.url(5, false, null), () -> Bridge.aws(6, "c"), () -> Bridge.awc(7, "d"),
                () -> Bridge.awd(8, "e"), () -> Bridge.lar("f", true));
        for (Runnable callback : callbacks) {
            Thread thread = new Thread(callback);
            thread.start();
            thread.join();
        }
        expectCalls();
        Bridge.step();
        expectCalls("reward true 2", "sns 1 false 3", "leaderBoard true false a b", "server 4 true " + text,
                "cache 5 false ", "shown 6 c", "clicked 7 d", "closed 8 e", "loaded f true");

        Thread flood = new Thread(() -> {
            for (int id = 0; id < 2000; id++) {
                Bridge.awc(id, "flood");
            }
        });
        flood.start();
        while (flood.isAlive()) {
            Bridge.step();
        }
        Bridge.step();
        expect(Bridge.calls.stream().filter(call -> call.matches("clicked \\d+ flood")).count(), 2000L);
    }

    private static void takesTouchesAndPauses() {
        startProbed();
        Probe.watchInput();
        Bridge.touch(Bridge.BEGAN, 7, 200, 560);
        Bridge.touch(Bridge.MOVED, 7, 400, 560);
        Bridge.touch(99, 7, 0, 0);
        Bridge.touch(Bridge.ENDED, 7, 400, 560);
        Bridge.pressBack();
        Bridge.touch(Bridge.BEGAN, 7, 20, 2540);
        Bridge.step();
        expectCalls("began 100 1000", "moved 200 1000", "ended 200 1000", "back true", "began 10 10");

        Bridge.pause();
        Bridge.step();
        expectCalls();
        Bridge.resume();
        Bridge.step();
        expectCalls("cancelled 10 10");
    }

    private static void postsAnalytics() throws IOException, InterruptedException {
        startProbed();
        BlockingQueue<String> requests = new ArrayBlockingQueue<>(8);
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/api/", exchange -> {
            String body = new String(exchange.getRequestBody().readAllBytes(), StandardCharsets.UTF_8);
            requests.add(exchange.getRequestMethod() + " " + exchange.getRequestURI() + " " + body);
            exchange.sendResponseHeaders(200, 40_000);
            exchange.getResponseBody().write(new byte[40_000]);
            exchange.close();
        });
        server.start();
        try {
            String address = "http://127.0.0.1:" + server.getAddress().getPort();
            Bridge.setAnalyticsUrl(address + "/api/Dot/");
            Probe.startLevel(12);
            expect(requests.take(),
                    "POST /api/Dot/StartLevelVer &appid=value1&uid=value11&level_id=12&level_name=&version=value9");
            expect(fetch(address + "/api/picture"), "reply true 200 40000");
            expect(fetch(address + "/absent"), "reply false 404 0");
        } finally {
            server.stop(0);
        }

        // A server that never answers holds up neither the frames nor the end of the game.
        try (ServerSocket silent = new ServerSocket(0, 1, InetAddress.getLoopbackAddress())) {
            Bridge.setAnalyticsUrl("http://127.0.0.1:" + silent.getLocalPort() + "/api/Dot/");
            Probe.startLevel(13);
            try (Socket waiting = silent.accept()) {
                Bridge.step();
                Bridge.stop();
            }
        }
    }

    private static String fetch(String url) throws InterruptedException {
        Bridge.calls.clear();
        Probe.fetch(url);
        while (true) {
            Bridge.step();
            for (String call : Bridge.calls) {
                if (call.startsWith("reply")) {
                    return call;
                }
            }
            Thread.sleep(10);
        }
    }

    /** The game is left running, as by a host whose process simply ends. */
    private static void startProbed() {
        System.loadLibrary("brimbalu_probed");
        expect(Bridge.start(1440, 2560, assets, null), true);
        Bridge.step();
        Bridge.calls.clear();
    }

    private static void expectCalls(String... calls) {
        expect(Bridge.calls, List.of(calls));
        Bridge.calls.clear();
    }

    private static void expect(Object actual, Object expected) {
        if (!actual.equals(expected)) {
            throw new AssertionError("expected " + expected + "\n but got " + actual);
        }
    }
}
