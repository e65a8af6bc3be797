/*
 * Sorts an address into a payment outcome by comparing its parts with configured markers and
 * hosts. split takes the address apart once, and readPaymentSignal then tries the outcomes in a
 * fixed order, the first match winning.
 */
#include "app/misc/payment_signal.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace fuvo {
namespace {

// The host is a lowered copy, but the path is a view into the caller's text and must not outlive
// it.
struct UrlParts {
    std::string hostAndPort;
    std::string_view path;
};

UrlParts split(std::string_view url)
{
    constexpr std::string_view schemeEnd = "://";
    // The query and fragment go first, so that a "://" inside them is not taken for the scheme's.
    // Without a scheme, what is left counts as path and the host stays empty.
    url = url.substr(0, url.find_first_of("?#"));
    const auto scheme = url.find(schemeEnd);
    if (scheme == std::string_view::npos)
        return {.path = url};

    url.remove_prefix(scheme + schemeEnd.size());
    std::string_view authority = url.substr(0, url.find('/'));
    const std::string_view path = url.substr(authority.size());
    // "me@Host:81" gives "host:81".
    if (const auto userEnd = authority.rfind('@'); userEnd != std::string_view::npos)
        authority.remove_prefix(userEnd + 1);
    return {platform::utf8::lower(authority), path};
}

/// A marker that the deployment left empty marks nothing.
bool hasMarker(std::string_view text, std::string_view marker)
{
    return !marker.empty() && text.find(marker) != std::string_view::npos;
}

/// A host that is named without a port stands for all its ports.
bool isHost(const std::string& hostAndPort, std::string_view host)
{
    // The colon in the comparison makes "host" match "host:81" but not "hostile:81".
    const std::string name = platform::utf8::lower(host);
    return !name.empty() && (hostAndPort == name || hostAndPort.starts_with(name + ":"));
}

} // namespace

PaymentSignal readPaymentSignal(std::string_view url, const Config::Payment& settings)
{
    const UrlParts parts = split(url);
    const auto isThisHost = [&](const std::string& host) { return isHost(parts.hostAndPort, host); };
    if (hasMarker(parts.path, settings.success_marker) || std::ranges::any_of(settings.success_hosts, isThisHost))
        return PaymentSignal::success;
    if (hasMarker(parts.path, settings.error_marker))
        return PaymentSignal::error;
    // This marker is looked for in the whole address, query included.
    return hasMarker(url, settings.in_progress_marker) ? PaymentSignal::inProgress : PaymentSignal::none;
}

} // namespace fuvo
