#pragma once

#include <optional>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

/// How the app and the process of a web page talk over that process's standard input and output. A message is its
/// length, its kind and its values. Sizes and positions are device pixels.
namespace platform::web_protocol {

enum class Command {
    load,       ///< QString url
    resize,     ///< QSizeF
    touch,      ///< TouchPhase, QPointF
    wheel,      ///< QPointF, QPointF amounts
    insertText, ///< QString
    edit,       ///< EditKey
};

enum class Report {
    urlRequest, ///< QString url
    picture,    ///< QSize, QByteArray of RGB32 pixels
    texts,      ///< QStringList, QList<QRectF>
};

template <class... Values>
[[nodiscard]] QByteArray pack(const Values&... values)
{
    QByteArray bytes;
    QDataStream stream{&bytes, QIODevice::WriteOnly};
    ((stream << quint32{0}) << ... << values);
    qToBigEndian<quint32>(bytes.size() - sizeof(quint32), bytes.data());
    return bytes;
}

/// Takes the first message out of the bytes received so far, if it has arrived whole.
[[nodiscard]] inline std::optional<QByteArray> takeMessage(QByteArray& received)
{
    constexpr qsizetype headerSize = sizeof(quint32);
    if (received.size() < headerSize)
        return std::nullopt;
    const qsizetype size = qFromBigEndian<quint32>(received.constData());
    if (received.size() < headerSize + size)
        return std::nullopt;

    QByteArray message = received.sliced(headerSize, size);
    received = received.sliced(headerSize + size);
    return message;
}

template <class Value>
[[nodiscard]] Value next(QDataStream& message)
{
    Value value{};
    message >> value;
    return value;
}

} // namespace platform::web_protocol
