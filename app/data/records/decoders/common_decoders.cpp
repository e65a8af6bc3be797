#include "app/data/records/common.h"
#include "app/data/records/decoders.h"

namespace fuvo {

/// A point without both coordinates is absent.
bool decode(JsonReader json, GeoPoint& point)
{
    const auto latitude = json["latitude"].number();
    const auto longitude = json["longitude"].number();
    if (!latitude || !longitude)
        return false;
    point = {*latitude, *longitude};
    return true;
}

bool decode(JsonReader json, File& file)
{
    json.read("name", file.name);
    json.read("url", file.url);
    return json.isRecord();
}

bool decode(JsonReader json, TimeOfDay& time)
{
    json.read("hour", time.hour);
    json.read("min", time.min);
    return json.isRecord();
}

bool decode(JsonReader json, CloudStatusResult& result)
{
    json.read("status", result.status);
    json.read("message", result.message);
    return json.isRecord();
}

} // namespace fuvo
