/*
 * Builds the desktop's implementations of the platform services and gathers them in the Platform
 * that the app works with. Members are built in the order of their declaration and later ones hold
 * on to earlier ones, so moving a declaration can hand a part something that does not exist yet.
 */
#include "platform/host/desktop_phone.h"

namespace platform {

DesktopPhone::DesktopPhone(const HostOptions& options, DesktopSystem::Hooks hooks, Credentials* otherCredentials)
    : installation(Installation::open(options)),
      files(installation.roots),
      http(loop, files),
      pushHttp(loop, files),
      push(loop, pushHttp, installation.info.deviceId),
      keychain(installation.info.deviceId),
      webEngine(installation.webProgram, installation.info.displayScale),
      surface({.info = installation.info, .loop = loop, .files = files, .clock = clock, .webEngine = webEngine}),
      system(installation.info, loop, surface.systemUi(), std::move(hooks)),
      platform{.info = installation.info,
               .loop = loop,
               .stage = surface.stage(),
               .systemUi = surface.systemUi(),
               .system = system,
               .clock = clock,
               .random = random,
               .files = files,
               .http = http,
               .credentials = otherCredentials ? *otherCredentials : keychain,
               .push = push}
{
    if (options.timeZone)
        clock.setZone(*options.timeZone);
}

void DesktopPhone::announce(ApplicationEvent event)
{
    // The event goes through the loop's dispatch, so that the subscribers' work is handled as an
    // event of the loop. The lambda refers to the parameter and therefore relies on being run
    // before dispatch returns.
    loop.dispatch([&] { loop.applicationEvents.emit(event); });
}

} // namespace platform
