/*
 * Keeps secrets in the desktop's keychain, with a map of known answers in front of it. read()
 * turns to the keychain only for a key that the map lacks, while write() and remove() change the
 * map first, so that later reads agree with them even if the keychain refuses. Each job is waited
 * for in a nested event loop, during which other code of the program can run.
 */
#include "platform/host/keychain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace platform {
namespace {

/// Answers whether the job succeeded. It may take as long as the user needs to unlock the keychain.
bool run(QKeychain::Job& job, const std::string& entryName)
{
    // The callers keep their jobs on the stack, so a job must not delete itself when it finishes.
    job.setAutoDelete(false);
    // Without a keychain the job has to fail instead of storing the secret unencrypted.
    job.setInsecureFallback(false);
    job.setKey(QString::fromStdString(entryName));

    QEventLoop waiting;
    QObject::connect(&job, &QKeychain::Job::finished, &waiting, &QEventLoop::quit);
    job.start();
    // Clicks and keys are held back until the answer has come, so the user cannot start something
    // else in the middle of the caller's work.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

} // namespace

std::optional<std::string> Keychain::read(const std::string& key)
{
    if (const auto found = known_.find(key); found != known_.end())
        return found->second;

    QKeychain::ReadPasswordJob job{QCoreApplication::applicationName()};
    // A failure is remembered as well, as an empty entry, so a locked or missing keychain is not
    // asked for the same key again in this run.
    return known_[key] = run(job, entryName(key)) ? std::optional{job.textData().toStdString()} : std::nullopt;
}

void Keychain::write(const std::string& key, const std::string& secret)
{
    known_[key] = secret;
    QKeychain::WritePasswordJob job{QCoreApplication::applicationName()};
    job.setTextData(QString::fromStdString(secret));
    if (!run(job, entryName(key)))
        qWarning("No keychain took the password, so it is kept for this run only.");
}

void Keychain::remove(const std::string& key)
{
    // The entry is emptied, not erased: without it read() would ask the keychain again and could
    // bring back a secret whose deletion failed.
    known_[key].reset();
    QKeychain::DeletePasswordJob job{QCoreApplication::applicationName()};
    run(job, entryName(key));
}

} // namespace platform
