/*
 * Checks the push client against the local push service without the app: it registers a host, sets
 * two tags, deletes one and reads back the other.
 */
#include "platform/services/push_client.h"
#include "tests/journeys/journey.h"

namespace fuvo {
namespace {

using namespace testing;

TEST(LocalPushService, RegistersAPhoneAndKeepsItsTags)
{
    const Config::Push service = LocalBackend{}.settings().push;
    const platform::ScratchDirectory data;
    platform::HeadlessHost host{{.dataDirectory = data.path()}};
    platform::PushClient& push = host.platform().push;
    const platform::Lifetime lifetime;
    std::optional<platform::PushTags> tags;

    push.init({service.host, service.applicationId, service.senderNumber}, lifetime, {});
    // Nothing waits between these calls, so the result also shows that their order is kept: a
    // deletion overtaking its setting would leave marketing_push behind.
    push.setTag("city", "Kraków");
    push.setTag("marketing_push", "true");
    push.deleteTag("marketing_push");
    push.getTags(lifetime, [&](const platform::PushTags& answer) { tags = answer; });

    host.driver().waitUntil("the tags", [&] { return tags.has_value(); });
    EXPECT_THAT(*tags, ElementsAre(Pair("city", "Kraków")));
}

} // namespace
} // namespace fuvo
