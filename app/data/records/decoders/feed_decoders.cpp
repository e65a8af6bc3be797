#include "app/data/records/decoders.h"
#include "app/data/records/feed.h"

namespace fuvo {

static bool decode(JsonReader json, PromoteMisc& misc)
{
    json.read("title", misc.title);
    json.read("overlay", misc.overlay);
    json.read("description", misc.description);
    json.read("override_store_page", misc.override_store_page);
    return json.isRecord();
}

bool decode(JsonReader json, Promote& banner)
{
    json.read("objectId", banner.objectId);
    json.read("name", banner.name);
    json.read("description", banner.description);
    json.read("target", banner.target);
    json.read("storeObjectId", banner.storeObjectId);
    json.read("categoryObjectId", banner.categoryObjectId);
    json.read("goTo", banner.goTo);
    json.read("url", banner.url);
    json.read("imageSmallUrlAdmin", banner.imageSmallUrlAdmin);
    json.read("misc", banner.misc);
    json.read("location", banner.location);
    json.read("distance", banner.distance);
    return json.isRecord();
}

static bool decode(JsonReader json, ListStyle& style)
{
    json.read("icon_color", style.icon_color);
    return json.isRecord();
}

static bool decode(JsonReader json, ListMisc& misc)
{
    json.read("tags", misc.tags);
    return json.isRecord();
}

bool decode(JsonReader json, List& list)
{
    json.read("objectId", list.objectId);
    json.read("targetType", list.targetType);
    json.read("tag", list.tag);
    json.read("name", list.name);
    json.read("icon", list.icon);
    json.read("style", list.style);
    json.read("misc", list.misc);
    json.read("sortIndex", list.sortIndex);
    return json.isRecord();
}

bool decode(JsonReader json, News& news)
{
    json.read("objectId", news.objectId);
    json.read("title", news.title);
    json.read("description", news.description);
    json.read("image", news.image);
    json.read("url", news.url);
    return json.isRecord();
}

} // namespace fuvo
