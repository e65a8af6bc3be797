#include "app_framework/data/observable_model.h"
#include "app_framework/data/saved_data.h"
#include "app_framework/debug/crash_logger.h"
#include "app_framework/debug/performance_overlay.h"
#include "framework_test.h"

namespace app_framework {
namespace {

using nlohmann::json;

class ModelTest : public FrameworkTest {
protected:
    static ObservableModel::Binding noteIn(std::vector<double>& heard)
    {
        return [&heard](const ModelValue& value) { heard.push_back(value.as<double>()); };
    }

    ObservableModel model =
        app.Model({{"count", ModelType::number}, {"items", ModelType::table}, {"isOpen", ModelType::boolean}});
};

TEST_F(ModelTest, TheSingleBindingHearsValuesAndTheOthersAmounts)
{
    std::vector<double> replaced, values, amounts;
    model.addBinding("count", noteIn(replaced));
    model.addBinding("count", noteIn(values));
    model.addBindings("count", noteIn(amounts));
    EXPECT_FALSE(model.get("count"));

    model.add("count", 2);
    model.set("count", 5);
    model.set("count", 5);
    model.add("count", 3);
    model.removeBindings("count");
    model.addBinding("count", [&](const ModelValue&) { model.removeBinding("count"); });
    model.set("count", 0);

    EXPECT_THAT(replaced, IsEmpty());
    EXPECT_THAT(values, ElementsAre(2, 5, 5, 8));
    EXPECT_THAT(amounts, ElementsAre(2, 5, 5, 3));
}

TEST_F(ModelTest, RefusesWrongKeysAndTypes)
{
    model.set("count", 1);
    const std::function<void()> mistakes[] = {
        [&] { model.set("count", "5"); },          [&] { model.set("isOpen", 0); },  [&] { model.set("total", 5); },
        [&] { std::ignore = model.get("total"); }, [&] { model.add("count", "5"); },
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT(mistake, ThrowsMessage<std::exception>(HasSubstr("Wrong key or type")));
    EXPECT_EQ(model.get("count")->as<double>(), 1);
    EXPECT_THAT(log(), Contains(HasSubstr("provided: Key,type: ")));
}

TEST_F(ModelTest, ItsTableHoldsNestedModelsAsRecords)
{
    model.add("items", "a");
    model.add("items", "b");
    model.set("isOpen", false);
    auto outer = app.Model({{"child", ModelType::table}});
    outer.set("child", std::make_shared<ObservableModel>(model));

    const auto child = outer.getTable().at("child").as<ModelValue::Record>();
    EXPECT_THAT(child, ElementsAre(testing::Key("isOpen"), testing::Key("items")));
    EXPECT_EQ(child.at("items").as<ModelValue::List>().at(1).as<std::string>(), "b");
}

TEST_F(FrameworkTest, SavedDataIsLaidOverItsDefaultsOneLevelDeep)
{
    SavedData earlier{app.files};
    earlier.data = R"({"profile": {"name": "Ola", "home": {"city": "Kutno"}}, "volume": {"left": 1}})"_json;
    ASSERT_TRUE(earlier.save());

    SavedData saved{app.files};
    saved.setDefault(R"({"sound": true, "volume": 3, "profile": {"name": "", "age": 0, "home": {"floor": 1}}})"_json);
    saved.load("missing");
    saved.load();
    EXPECT_EQ(saved.data, R"({"sound": true, "volume": {"left": 1},
                              "profile": {"name": "Ola", "age": 0, "home": {"city": "Kutno"}}})"_json);
}

class CrashLoggerTest : public FrameworkTest {
protected:
    void crash(const char* message)
    {
        device.loop().after(1ms, app.lifetime, [message] { throw std::runtime_error(message); });
        device.advance(5ms);
    }

    CrashLogger logger{device.platform(), print};
    CrashLoggerOptions options{"https://backend.test/parse/", "app-id", "rest-key", "Crash", json{{"shop", 7}}};
};

TEST_F(CrashLoggerTest, StoresTheFirstErrorAndSurvivesAll)
{
    logger.start(options);
    crash("first");
    crash("second");

    ASSERT_EQ(device.http().sent().size(), 1);
    const platform::HttpRequest& request = device.http().sent().front();
    EXPECT_EQ(request.url, "https://backend.test/parse/classes/Crash");
    EXPECT_EQ(request.headers.at("X-Parse-REST-API-Key"), "rest-key");
    const json record = json::parse(request.body);
    EXPECT_EQ(record["error_message"], "first");
    EXPECT_EQ(record["custom_data"]["shop"], 7);
    EXPECT_EQ(json::parse(record["error"].get<std::string>())["errorMessage"], "first");

    logger.stop();
    EXPECT_ANY_THROW(crash("third"));
}

TEST_F(CrashLoggerTest, NamesAMissingKeyAndStaysOff)
{
    options.class_name.clear();
    logger.start(options);
    EXPECT_THAT(log(), Contains(HasSubstr("class_name")));
    EXPECT_THAT(log(), Not(Contains(HasSubstr("rest-key"))));
    EXPECT_ANY_THROW(crash("first"));
}

TEST_F(FrameworkTest, PerformanceOverlayCountsFramesTwiceASecond)
{
    PerformanceOverlay::start(app);
    phone.wait(450ms);
    EXPECT_THAT(phone.texts(), Contains("fps:"));
    phone.wait(700ms);
    EXPECT_THAT(phone.texts(), Contains(testing::MatchesRegex("FPS: (59|60|61) // TEXTURE: 0MB")));
}

} // namespace
} // namespace app_framework
