/*
 * Requests the news when the scene is created and passes them to the view, or puts a title row in
 * their place when the list is empty.
 */
#include "app/scenes/news/news.h"

#include "app/data/requests/catalogue.h"

namespace fuvo {

namespace {

constexpr auto requestTag = "getNews";

} // namespace

void NewsScene::onCreate()
{
    cancelWhenLeft(requestTag);
    const auto fail = [this] {
        view_.hideLoader();
        showFailureToast();
    };
    view_.showLoader();
    // Success, failure and abandonment each have to hide the loader shown above; an abandoned
    // request does it without a toast.
    app.api.get(requests::getNews, untilLeft,
                {.tag = requestTag,
                 .cacheTag = requestTag,
                 .cacheDuration = 1h,
                 .onSuccess = [this](const NewsList& news) { show(news); },
                 .onError = fail,
                 .onAbandoned = [this] { view_.hideLoader(); }});
}

void NewsScene::show(const NewsList& news)
{
    view_.hideLoader();
    if (news.empty())
        view_.addCategory("Niestety, ale tutaj jeszcze jest pusto");
    else
        view_.addItems(news);
}

} // namespace fuvo
