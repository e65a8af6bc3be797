/*
 * Looks up a named request, checks its type, and either answers it from the cache or runs it with
 * callbacks wrapped in the layer's own bookkeeping. The wrappers store results, tell the caller
 * and take the tag off the list of running calls. That list is what cancel and the single-call
 * check go by. setUp has to come before the first dispatch.
 */
#include "app_framework/data/api.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app_framework/data/cache.h"
#include "app_framework/data/request_catalogue.h"
#include "app_framework/debug/printer.h"

namespace app_framework {

void RequestCatalogue::insert(std::string_view name, Entry entry)
{
    // emplace leaves an existing entry alone and reports it, so a second definition cannot
    // silently replace the first.
    if (!entries_.emplace(name, std::move(entry)).second)
        throw std::logic_error(std::string{name} + " is defined twice");
}

Api::Api(Cache& cache, Printer& print) : cache_(cache), print_(print) {}

Api::~Api() = default;

void Api::setUp(RequestCatalogue catalogue)
{
    catalogue_ = std::make_unique<RequestCatalogue>(std::move(catalogue));
}

std::optional<platform::Handle> Api::dispatch(std::string_view name, const std::type_info& type, platform::Owner owner,
                                              ErasedOptions options)
{
    if (!catalogue_)
        throw std::logic_error("set up component before use. Add path to custom api file. Example on github");
    if (name.empty())
        throw std::logic_error(
            "requestName is required! requestName = key = table key for specyfic request in custom api file.");
    const auto found = catalogue_->entries_.find(name);
    // Queries and results travel as untyped pointers from here on, so this comparison is what ties
    // them to the types that the request function was defined with.
    if (found == catalogue_->entries_.end() || *found->second.requestType != type)
        throw std::logic_error(std::string{name} +
                               " is not defined in you API file. Define method based on example on github.");
    const auto& function = found->second;

    if (is_debug)
        print_({"request data:", name, options.tag, options.cacheTag});
    // Comes before the cache, so a second call is refused even when its answer is stored. A call
    // without a tag is never registered and so never refused.
    if (options.allowSingleActiveTag && isTagExist(options.tag))
        return std::nullopt;

    // Has to be read before the next line moves the callback away.
    const bool callerHasOnSuccess = static_cast<bool>(options.onSuccess);
    const auto onSuccess = owner.guard(std::move(options.onSuccess));
    if (!options.cacheTag.empty()) {
        if (const auto cached = cache_.find(options.cacheTag, *function.resultType)) {
            // A hit runs neither the request function nor onStart, and registers nothing.
            onSuccess(cached.get());
            return std::nullopt;
        }
    }

    // A function that ends its call before it returns must not leave the call registered: its tag would then stand
    // for a request that no longer runs.
    const auto hasEnded = std::make_shared<bool>(false);
    const auto succeed = [this, onSuccess, hasEnded, keep = function.keep, tag = options.tag,
                          cacheTag = options.cacheTag, duration = options.cacheDuration](const void* result) {
        *hasEnded = true;
        // Storing does not depend on the owner: only the caller's callback falls silent with it,
        // so an answer that comes after a screen has closed still fills the cache.
        if (!cacheTag.empty())
            cache_.store(cacheTag, keep(result), duration);
        // A registered tag is still in the list during the callback, so a call that the callback
        // starts with allowSingleActiveTag and the same tag is refused.
        onSuccess(result);
        removeCompletedTag(tag);
    };
    const auto fail = [this, hasEnded, onError = owner.guard(std::move(options.onError)),
                       tag = options.tag](const void* error) {
        *hasEnded = true;
        onError(error);
        removeCompletedTag(tag);
    };
    const auto abandon = [this, hasEnded, onAbandoned = owner.guard(std::move(options.onAbandoned)),
                          tag = options.tag](const void* nothing) {
        *hasEnded = true;
        // Unlike in the two wrappers above, the tag is freed first, so the callback may start the
        // same call again.
        removeCompletedTag(tag);
        onAbandoned(nothing);
    };

    // The wrappers use this object, so they are bound to its lifetime as well and do nothing once
    // it has ended.
    const auto request = function.run(options.query, {.onSuccess = lifetime_.guard(succeed),
                                                      .onError = lifetime_.guard(fail),
                                                      .onAbandoned = lifetime_.guard(abandon),
                                                      .onStart = owner.guard(std::move(options.onStart)),
                                                      .params = std::move(options.params),
                                                      .custom = std::move(options.custom),
                                                      .callerHasOnSuccess = callerHasOnSuccess});
    if (!*hasEnded)
        addRequestId(std::move(options.tag), request);
    return request;
}

bool Api::isTagExist(std::string_view tag) const
{
    return std::ranges::any_of(running_, [tag](const RunningCall& call) { return call.tag == tag; });
}

void Api::addRequestId(std::string tag, platform::Handle request)
{
    // Without a tag there is nothing to find the call by, so only the returned handle can reach
    // it.
    if (tag.empty())
        return;
    if (is_debug)
        print_({"request added to request cache:", tag});
    running_.push_back({std::move(tag), std::move(request)});
}

void Api::removeCompletedTag(std::string_view tag)
{
    std::erase_if(running_, [tag](const RunningCall& call) { return call.tag == tag; });
}

void Api::cancel(std::string_view tag)
{
    // Newest first, and all calls of the tag, since several may share it.
    for (auto call = running_.rbegin(); call != running_.rend(); ++call) {
        if (call->tag != tag)
            continue;
        if (is_debug)
            print_({"cancel request:", tag});
        call->request.cancel();
    }
    // Frees the tag at once, without waiting for a callback from the cancelled requests.
    removeCompletedTag(tag);
}

void Api::clearCache(const std::string& cacheTag)
{
    if (!cacheTag.empty())
        cache_.drop(cacheTag);
}

} // namespace app_framework
