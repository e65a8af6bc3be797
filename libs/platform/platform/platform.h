#pragma once

namespace platform {

class Credentials;
class EventLoop;
class Files;
class Http;
class PushClient;
class Random;
class Stage;
class System;
class SystemUi;
class WallClock;
struct SystemInfo;

/// Everything that the app can ask of the phone. A host or a test owns the parts and outlives the app.
struct Platform {
    const SystemInfo& info;
    EventLoop& loop;
    Stage& stage;
    SystemUi& systemUi;
    System& system;
    WallClock& clock;
    Random& random;
    Files& files;
    Http& http;
    Credentials& credentials;
    PushClient& push;
};

} // namespace platform
