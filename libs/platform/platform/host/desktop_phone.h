#pragma once

#include "platform/display/surface.h"
#include "platform/host/desktop_system.h"
#include "platform/host/installation.h"
#include "platform/host/keychain.h"
#include "platform/host/network_http.h"
#include "platform/host/polling_push_client.h"
#include "platform/host/process_web_engine.h"
#include "platform/platform.h"
#include "platform/services/random.h"
#include "platform/services/system_clock.h"

namespace platform {

/// The real parts of the platform, which the two hosts share. It needs a QGuiApplication, and a host to move its clock.
struct DesktopPhone {
    /// `otherCredentials` stand in for the keychain.
    DesktopPhone(const HostOptions& options, DesktopSystem::Hooks hooks, Credentials* otherCredentials = nullptr);

    void announce(ApplicationEvent event);

    const Installation installation;
    EventLoop loop;
    SystemClock clock;
    Random random = Random::fromSystem();
    DiskFiles files;
    NetworkHttp http;
    NetworkHttp pushHttp; ///< Apart, since its long poll is always in flight.
    PollingPushClient push;
    Keychain keychain;
    ProcessWebEngine webEngine;
    Surface surface;
    DesktopSystem system;
    Platform platform;
};

} // namespace platform
