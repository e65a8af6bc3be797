/*
 * Gives a journey its backend: scripts/backend starts, stops and commands the server, and the REST
 * API reads and changes its records. Construction picks the state directory, restarts the server
 * there if it is the journey's own, and then reads the settings and the master key from that
 * directory. The record methods all go through call, which sends over a headless host separate
 * from the app's and blocks until the answer is in. Mails are read straight from files in the same
 * directory.
 */
#include "tests/journeys/local_backend.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/start_up/settings_file.h"
#include "platform/core/encoding.h"
#include "platform/services/http.h"

namespace fuvo {
namespace {

using nlohmann::json;

std::string sharedDirectory()
{
    const char* directory = std::getenv("FUVO_BACKEND_DIR");
    return directory ? directory : FUVO_SOURCE_DIR "/build/backend";
}

// Stops at the first white space, so a line break at the end of the file is left out. A file that
// cannot be read gives an empty word.
std::string readWord(const std::string& path)
{
    std::string word;
    std::ifstream{path} >> word;
    return word;
}

// Takes the words by value because posix_spawnp wants pointers to mutable characters. The pointers
// lead into these strings, so the strings must stay unchanged until the program has started.
bool runProgram(std::vector<std::string> words)
{
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t process = 0;
    int status = 0;
    // True only if the program started, was waited for and exited with 0; death by a signal also
    // leaves a status other than 0. The wait is repeated when a signal interrupts it.
    return posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           TEMP_FAILURE_RETRY(waitpid(process, &status, 0)) == process && status == 0;
}

std::string directoryOf(LocalBackend::Instance instance)
{
    using enum LocalBackend::Instance;
    switch (instance) {
    case shared:
        return sharedDirectory();
    case own:
        return sharedDirectory() + "-own";
    case ownAtNoon:
        return sharedDirectory() + "-noon";
    case ownMenu:
        return sharedDirectory() + "-menu";
    case ownStock:
        return sharedDirectory() + "-stock";
    }
    throw std::logic_error("no such backend");
}

/// A zone a whole number of hours from UTC in which it is now past noon and before one.
std::string zoneAtNoon()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto utcHour = static_cast<int>(floor<hours>(now - floor<days>(now)).count());
    // The result lies between -11 and 12. At 15 UTC it is 21, which becomes -3 and gives
    // Etc/GMT+3; at 9 UTC it is 3 and gives Etc/GMT-3. Both have 12 o'clock then.
    int ahead = (12 - utcHour + 24) % 24;
    if (ahead > 12)
        ahead -= 24;
    // These zones are named with the sign of POSIX, the other way round.
    return ahead == 0 ? "UTC" : "Etc/GMT" + std::string{ahead > 0 ? "-" : "+"} + std::to_string(std::abs(ahead));
}

} // namespace

LocalBackend::Server::Server(Instance instance)
    : isOwn_(instance != Instance::shared),
      directory_(directoryOf(instance)),
      zone_(instance == Instance::ownAtNoon ? zoneAtNoon() : "")
{
    // A run that was killed has left its server and its changes behind.
    if (isOwn_ && !(run({"stop"}) && run({"reset"}) && run({"start"})))
        throw std::runtime_error("the backend in " + directory_ + " did not start");
}

LocalBackend::Server::~Server()
{
    // The shared server is neither started nor stopped here, since other journeys may be using it.
    if (isOwn_)
        run({"stop"});
}

std::string LocalBackend::Server::file(const std::string& name) const
{
    const std::string path = directory_ + "/" + name;
    if (!std::filesystem::exists(path))
        throw std::runtime_error(path + " is missing: run the journeys through ctest, or scripts/backend start");
    return path;
}

bool LocalBackend::Server::run(const std::vector<std::string>& command) const
{
    // Passing the variables through env sets them for the script alone and leaves this process's
    // environment as it is.
    std::vector<std::string> words{"env", "FUVO_BACKEND_DIR=" + directory_};
    if (!zone_.empty())
        words.push_back("FUVO_STORE_TIME_ZONE=" + zone_);
    words.emplace_back(FUVO_SOURCE_DIR "/scripts/backend");
    words.insert(words.end(), command.begin(), command.end());
    return runProgram(std::move(words));
}

LocalBackend::LocalBackend(Instance instance)
    : server_(instance),
      settings_(readSettingsFile(server_.file("config.json"))),
      masterKey_(readWord(server_.file("master-key"))),
      client_({.dataDirectory = directory_.path()})
{
}

json LocalBackend::find(const std::string& className, const json& where)
{
    // The filter is JSON, whose quotes and braces cannot stand in a URL unencoded. Records past
    // the newest 1000 are not returned.
    const std::string query = "?order=-createdAt&limit=1000&where=" + platform::percentEncode(where.dump());
    return call("GET", "/classes/" + className + query).at("results");
}

json LocalBackend::get(const std::string& className, const std::string& objectId)
{
    return call("GET", "/classes/" + className + "/" + objectId);
}

std::string LocalBackend::create(const std::string& className, const json& fields)
{
    return call("POST", "/classes/" + className, fields).at("objectId");
}

void LocalBackend::update(const std::string& className, const std::string& objectId, const json& fields)
{
    call("PUT", "/classes/" + className + "/" + objectId, fields);
}

json LocalBackend::call(const std::string& method, const std::string& path, const json& body)
{
    std::optional<platform::HttpResponse> answer;
    const platform::Lifetime lifetime;
    client_.platform().http.send({.method = method,
                                  .url = settings_.api.host + path,
                                  .headers = {{"X-Parse-Application-Id", settings_.api.applicationId},
                                              {"X-Parse-Master-Key", masterKey_},
                                              {"Content-Type", "application/json"}},
                                  .body = body.is_null() ? "" : body.dump()},
                                 lifetime, [&](const platform::HttpResponse& response) { answer = response; });
    // The callback fills a local variable by reference, so the wait must finish before this method
    // returns.
    client_.driver().waitUntil("the backend's answer", [&] { return answer.has_value(); });
    if (!answer->isSuccess())
        throw std::runtime_error(method + " " + path + " gave " + std::to_string(answer->status) + " " + answer->body);
    return json::parse(answer->body);
}

std::vector<std::string> LocalBackend::mailsTo(const std::string& address) const
{
    std::vector<std::string> mails;
    std::error_code noOutboxYet;
    const std::filesystem::path outbox = server_.file("outbox");
    for (const auto& file : std::filesystem::directory_iterator{outbox, noOutboxYet}) {
        std::ostringstream mail;
        mail << std::ifstream{file.path()}.rdbuf();
        // Only the first line is compared, and the line break in it keeps a longer address with
        // the same beginning from matching.
        if (mail.view().starts_with("To: " + address + "\n"))
            mails.push_back(mail.str());
    }
    return mails;
}

void LocalBackend::order(const std::string& code, const std::vector<std::string>& action)
{
    // Each word becomes an argument of its own with no shell between, so a message with spaces
    // arrives whole.
    std::vector<std::string> words{"order", code};
    words.insert(words.end(), action.begin(), action.end());
    if (!server_.run(words))
        throw std::runtime_error("the store could not act on the order " + code);
}

} // namespace fuvo
