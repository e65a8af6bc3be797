/*
 * Sends requests with Qt's network manager and hands the answers on as events of the loop. send()
 * starts a reply and wraps it in an Exchange, which the list exchanges_ keeps alive. When Qt
 * reports the end, the exchange posts the response to the loop, and there it leaves the list
 * before the receiver is called. The end of the owner and the destruction of NetworkHttp both go
 * through the exchange's cancel(). A request that cannot start or gets no answer arrives as an
 * empty HttpResponse.
 */
#include "platform/host/network_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace platform {
namespace {

/// When a connection closes without an answer Qt sends the request again, which could place an order twice. It cannot
/// when the body does not rewind.
class OneWayBody final : public QIODevice {
public:
    // Unbuffered matters: readData() copies from pos(), which is the right place only as long as
    // QIODevice does not read ahead.
    explicit OneWayBody(std::string bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return std::ssize(bytes_); }
    // Going to position 0 works while nothing has been read. After the first 10 bytes pos() is 10
    // and seek(0) fails, which is what stops the second sending.
    bool seek(qint64 position) override { return position >= pos() && QIODevice::seek(position); }

private:
    qint64 readData(char* data, qint64 limit) override { return bytes_.copy(data, limit, pos()); }
    qint64 writeData(const char*, qint64) override { return -1; }

    std::string bytes_;
};

QNetworkRequest toQt(const HttpRequest& request, const QUrl& url)
{
    QNetworkRequest result{url};
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    // Any header or body may carry a secret, so such a request follows redirects only within its
    // own origin. A bare one may go to another host, but not from https to http.
    const bool mayHoldSecrets = !request.headers.empty() || !request.body.empty();
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, mayHoldSecrets
                                                                      ? QNetworkRequest::SameOriginRedirectPolicy
                                                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
    // Qt neither adds stored cookies to a request nor keeps those of an answer, so one request
    // leaves nothing behind for the next.
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return result;
}

/// Qt also counts an error status as an error; those have codes of their own, from the content errors on.
bool hasTransportFailed(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    // A 404 is ContentNotFoundError and counts as an answer, while a refused connection or a
    // timeout lies below the content errors and counts as a failure. The three codes named here
    // stand among or after the content errors, so the comparison alone would miss them.
    return error != QNetworkReply::NoError &&
           (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure ||
            error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ContentReSendError);
}

HttpResponse responseOf(QNetworkReply& reply)
{
    // Whatever part of a body came before the connection failed is dropped.
    if (hasTransportFailed(reply))
        return {};

    HttpResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                          .body = reply.readAll().toStdString()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers[name.toStdString()] = value.toStdString();
    return response;
}

} // namespace

/// One request from its sending until it is answered or cancelled.
class NetworkHttp::Exchange final : public Cancellable, public std::enable_shared_from_this<Exchange> {
public:
    /// Without a reply the request fails.
    Exchange(NetworkHttp& http, QNetworkReply* reply, std::function<void(const HttpResponse&)> onComplete)
        : http_(http), reply_(reply), onComplete_(std::move(onComplete))
    {
        // Both branches only post to the loop. Even a request that fails at once is therefore
        // answered after send() has put the exchange on the list and returned.
        if (reply_)
            QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { deliver(responseOf(*reply_)); });
        else
            deliver({});
    }

    ~Exchange() override
    {
        ownerWatch_.cancel();
        if (!reply_)
            return;
        // abort() emits finished, which would call deliver() on an object that is being destroyed,
        // so the connection goes first. The reply is deleted later because this may run inside one
        // of its own signals.
        QObject::disconnect(reply_, &QNetworkReply::finished, reply_, nullptr);
        reply_->abort();
        reply_->deleteLater();
    }

    void endWith(const Owner& owner)
    {
        ownerWatch_ = owner.onEnd([this] { cancel(); });
    }

    void cancel() override
    {
        // Ending the lifetime drops a response that is already posted to the loop. Erasing may
        // give up the last lasting reference, so nothing may touch the exchange after this call;
        // the temporary from shared_from_this() delays its destruction until the list is in order
        // again.
        lifetime_.end();
        std::erase(http_.exchanges_, shared_from_this());
    }

    bool isActive() const override { return lifetime_.isAlive(); }

private:
    void deliver(HttpResponse response)
    {
        http_.loop_.after(Milliseconds{0}, lifetime_, [this, response = std::move(response)] {
            // The callback is moved out first because cancel() may destroy the exchange along with
            // its members. When it runs, its request no longer counts as in flight.
            const auto onComplete = std::move(onComplete_);
            cancel();
            onComplete(response);
        });
    }

    NetworkHttp& http_;
    QNetworkReply* reply_;
    std::function<void(const HttpResponse&)> onComplete_;
    Handle ownerWatch_;
    Lifetime lifetime_;
};

NetworkHttp::NetworkHttp(EventLoop& loop, Files& files, Milliseconds patience)
    : loop_(loop), files_(files), patience_(patience)
{
}

NetworkHttp::~NetworkHttp()
{
    // Each cancel() takes its own exchange off the list, which is what ends the loop. Clearing the
    // list would not be enough, as an exchange held elsewhere would keep its reference to this
    // object.
    while (!exchanges_.empty())
        exchanges_.back()->cancel();
}

Handle NetworkHttp::send(HttpRequest request, Owner owner, std::function<void(const HttpResponse&)> onComplete)
{
    // For an owner that has already ended nothing is sent and the callback is not called.
    if (!owner.isAlive())
        return {};
    const auto exchange = std::make_shared<Exchange>(*this, start(request), std::move(onComplete));
    exchanges_.push_back(exchange);
    exchange->endWith(owner);
    return Handle{exchange};
}

Handle NetworkHttp::download(std::string url, FileName target, Owner owner, std::function<void(bool)> onComplete)
{
    return send({.url = std::move(url)}, std::move(owner),
                [this, target = std::move(target), onComplete = std::move(onComplete)](const HttpResponse& response) {
                    // The body is held in memory and written only after a success, so a failed
                    // request leaves the target untouched. The receiver gets false for a failed
                    // request and for a failed write alike.
                    onComplete(response.isSuccess() && files_.write(target, response.body));
                });
}

QNetworkReply* NetworkHttp::start(const HttpRequest& request)
{
    const QUrl url{QString::fromStdString(request.url)};
    // Null makes the exchange report a failure, so the caller learns of a bad address in the same
    // way as of a lost connection.
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return nullptr;

    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        network_->setTransferTimeout(static_cast<int>(patience_.count()));
    }
    const QNetworkRequest qtRequest = toQt(request, url);
    // Qt's get() takes no body, so a GET that has one goes out as a custom request below.
    if (request.method == "GET" && request.body.empty())
        return network_->get(qtRequest);
    if (request.method != "POST")
        return network_->sendCustomRequest(qtRequest, request.method.c_str(), QByteArray::fromStdString(request.body));

    // Qt reads the body while it sends and does not take ownership. Making the reply its parent
    // keeps it until then and deletes it with the reply.
    auto* body = new OneWayBody{request.body};
    QNetworkReply* reply = network_->post(qtRequest, body);
    body->setParent(reply);
    return reply;
}

} // namespace platform
