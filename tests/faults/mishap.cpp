/*
 * Produces the response to a request under a chosen mishap. Some mishaps reply without consulting
 * the backend; the others let it handle the request first and then discard, replace or damage its
 * answer. Damage to fields works on the parsed JSON: the records are found inside their envelope,
 * changed in place, and the whole answer is written out again.
 */
#include "tests/faults/mishap.h"

#include "tests/faults/stand_in_backend.h"

namespace fuvo {
namespace {

using Json = nlohmann::json;

/// The records of an answer, whatever its envelope.
std::vector<Json*> recordsOf(Json& answer)
{
    // The pointers returned lead into answer, which must outlive them. If several envelopes are
    // present, the last in the list wins. Content that is not an array counts as a single record,
    // and an empty array gives none.
    Json* content = &answer;
    for (const char* envelope : {"results", "result", "params", "features"}) {
        if (answer.contains(envelope))
            content = &answer[envelope];
    }
    if (!content->is_array())
        return {content};
    std::vector<Json*> records;
    for (Json& record : *content)
        records.push_back(&record);
    return records;
}

void keepIdOnly(Json& record)
{
    // The new object is built from the old id before the assignment destroys the record.
    record = record.contains("objectId") ? Json{{"objectId", record["objectId"]}} : Json::object();
}

void mistypeFields(Json& record)
{
    // Structured values become text and all others an array, so {"name": "Bella", "tags": []}
    // turns into {"name": [1], "tags": "text"}. Ids are not spared.
    for (Json& field : record)
        field = field.is_structured() ? Json("text") : Json::array({1});
}

void spoilAtRandom(Json& value, platform::Random& random)
{
    static const Json oddValues =
        Json::parse(R"([null, true, 0, -1, 0.5, 1e300, -1e300, 9007199254740993, "", "text", "-7", [], [null], {}])");
    for (Json& field : value) {
        // About one field in eight is replaced. A replaced field is not entered, so the odd value
        // stays as it was chosen.
        if (random.between(1, 8) == 1)
            field = oddValues[random.between(0, static_cast<int>(oddValues.size()) - 1)];
        else if (field.is_structured())
            spoilAtRandom(field, random);
    }
}

std::string withSpoiltFields(Mishap mishap, const std::string& body, platform::Random& random)
{
    // With exceptions switched off, a body that is not JSON comes back as discarded and is
    // replaced by plain text.
    Json answer = Json::parse(body, nullptr, false);
    if (answer.is_discarded())
        return "no picture";
    for (Json* record : recordsOf(answer)) {
        if (!record->is_structured())
            *record = "text";
        else if (mishap == Mishap::fieldsMissing)
            keepIdOnly(*record);
        else if (mishap == Mishap::fieldsMistyped)
            mistypeFields(*record);
        else
            spoilAtRandom(*record, random);
    }
    return answer.dump();
}

} // namespace

std::string_view nameOf(Mishap mishap)
{
    // The names stand in the order of the enumerators, and a new one needs its name at the same
    // position. They become part of GoogleTest names, so only letters, digits and underscores will
    // do.
    constexpr std::array names{"none",          "dropped",        "stalled",         "badGateway",
                               "forbidden",     "cutOff",         "deadSession",     "emptyAnswer",
                               "fieldsMissing", "fieldsMistyped", "someFieldsSpoilt"};
    // A value beyond the list throws instead of reading past its end.
    return names.at(static_cast<std::size_t>(mishap));
}

platform::HttpResponse answerDespite(Mishap mishap, StandInBackend& backend, const platform::HttpRequest& request,
                                     platform::Random& random)
{
    if (mishap == Mishap::dropped)
        return {};
    if (mishap == Mishap::forbidden)
        return {.status = 403, .body = R"({"error":"unauthorized"})"};
    if (mishap == Mishap::deadSession)
        return {.status = 400, .body = R"({"code":209,"error":"Invalid session token"})"};

    // From here on the backend has processed the request, whatever the app gets to hear. An order
    // that stalls therefore stands, while a dropped one, with the same empty response, was never
    // placed.
    const platform::HttpResponse sound = backend.answer(request);
    switch (mishap) {
    case Mishap::none:
        return sound;
    case Mishap::stalled:
        return {};
    case Mishap::badGateway:
        return {.status = 502, .body = "<html><body><h1>502 Bad Gateway</h1></body></html>"};
    case Mishap::cutOff:
        // Half of the bytes are kept along with the original status, so 20 bytes become 10.
        return {.status = sound.status, .body = sound.body.substr(0, sound.body.size() / 2)};
    case Mishap::emptyAnswer:
        return {.status = sound.status, .body = "{}"};
    // Reached by the three mishaps that spoil fields.
    default:
        return {.status = sound.status, .body = withSpoiltFields(mishap, sound.body, random)};
    }
}

} // namespace fuvo
