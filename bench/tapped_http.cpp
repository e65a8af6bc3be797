/*
 * Passes requests on to the real network and changes two kinds on the way: menus can be shortened
 * and delayed, and downloads can be replaced by a given photo. Everything else goes through
 * untouched. The benchmarks set the public fields beforehand and read the arrival time and the
 * photo count afterwards.
 */
#include "tapped_http.h"

#include <nlohmann/json.hpp>

namespace bench {

using namespace platform;

namespace {

/// The feeds ask for products too, but for fewer.
bool asksForMenu(const HttpRequest& request)
{
    return request.url.find("/classes/Product") != std::string::npos &&
           request.url.find("limit=500") != std::string::npos;
}

HttpResponse firstResults(HttpResponse response, int count)
{
    auto answer = nlohmann::json::parse(response.body);
    auto& results = answer.at("results");
    // A menu that is already short enough stays whole.
    if (std::ssize(results) > count)
        results.erase(results.begin() + count, results.end());
    response.body = answer.dump();
    return response;
}

} // namespace

Handle TappedHttp::send(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onComplete)
{
    if (!asksForMenu(request))
        return network_.send(std::move(request), std::move(owner), std::move(onComplete));

    return network_.send(std::move(request), owner, [this, owner, onComplete](const HttpResponse& response) {
        // The delay begins once the network has answered. The menu is cut before the wait, so that
        // work stays out of the time counted from menuArrival.
        loop_.after(menuDelay, owner,
                    [this, onComplete, menu = productLimit ? firstResults(response, *productLimit) : response] {
                        menuArrival = Clock::now();
                        onComplete(menu);
                    });
    });
}

Handle TappedHttp::download(std::string url, FileName target, Owner owner, std::function<void(bool)> onComplete)
{
    if (!photo)
        return network_.download(std::move(url), std::move(target), std::move(owner), std::move(onComplete));

    // The answer serves only as the moment of arrival: its body and status are ignored, and the
    // photo is written to the target instead.
    return network_.send({.url = std::move(url)}, std::move(owner), [this, target, onComplete](const HttpResponse&) {
        ++photosDelivered;
        onComplete(files_.write(target, *photo));
    });
}

} // namespace bench
