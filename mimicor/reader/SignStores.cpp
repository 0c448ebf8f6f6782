#include "mimicor/reader/SignStores.h"

#include <QMutexLocker>

namespace mimicor {

namespace {

// Swaps the new list in under the lock; the replaced one is let go after the lock is released.
void swapIn(QMutex &lock, std::map<quint8, SignStores::SharedTokens> &files, quint8 label, TokenList tokens)
{
    SignStores::SharedTokens incoming = std::make_shared<const TokenList>(std::move(tokens));
    {
        const QMutexLocker locker(&lock);
        files[label].swap(incoming);
    }
}

SignStores::SharedTokens find(QMutex &lock, const std::map<quint8, SignStores::SharedTokens> &files, quint8 label)
{
    const QMutexLocker locker(&lock);
    const auto found = files.find(label);
    return found == files.end() ? nullptr : found->second;
}

QList<quint8> labelsOf(QMutex &lock, const std::map<quint8, SignStores::SharedTokens> &files)
{
    const QMutexLocker locker(&lock);
    QList<quint8> labels;
    for (const auto &[label, tokens] : files)
        labels.append(label);
    return labels;
}

} // namespace

void SignStores::storeTextFile(quint8 label, TokenList tokens)
{
    swapIn(m_lock, m_textFiles, label, std::move(tokens));
}

void SignStores::storeStringFile(quint8 label, TokenList tokens)
{
    swapIn(m_lock, m_stringFiles, label, std::move(tokens));
}

bool SignStores::storePicture(quint16 key, Picture picture)
{
    SharedPicture incoming = std::make_shared<const Picture>(std::move(picture));
    const QMutexLocker locker(&m_lock);
    SharedPicture &stored = m_pictures[key];
    const qsizetype dots = m_storedDots - (stored ? stored->dots.size() : 0) + incoming->dots.size();
    if (dots > MaxStoredDots) {
        if (!stored)
            m_pictures.erase(key);
        return false;
    }
    m_storedDots = dots;
    // The replaced picture is let go when `incoming` goes, after the lock is released.
    stored.swap(incoming);
    return true;
}

SignStores::SharedTokens SignStores::firstTextFile() const
{
    const QMutexLocker locker(&m_lock);
    return m_textFiles.empty() ? nullptr : m_textFiles.begin()->second;
}

SignStores::SharedTokens SignStores::textFile(quint8 label) const
{
    return find(m_lock, m_textFiles, label);
}

SignStores::SharedTokens SignStores::stringFile(quint8 label) const
{
    return find(m_lock, m_stringFiles, label);
}

SignStores::SharedPicture SignStores::picture(quint16 key) const
{
    const QMutexLocker locker(&m_lock);
    const auto found = m_pictures.find(key);
    return found == m_pictures.end() ? nullptr : found->second;
}

bool SignStores::lookUpStringFile(quint8 label, QList<Token> &buffer) const
{
    const QMutexLocker locker(&m_lock);
    const auto found = m_stringFiles.find(label);
    if (found == m_stringFiles.end())
        return false;
    const QList<Token> &tokens = found->second->tokens;
    buffer = tokens.first(qMin(tokens.size(), StringCallTokens));
    buffer.append(makeToken(TokenOp::EndOfStringFile, 0));
    return true;
}

void SignStores::clearForReplace()
{
    std::map<quint8, SharedTokens> textFiles;
    std::map<quint16, SharedPicture> pictures;
    {
        const QMutexLocker locker(&m_lock);
        textFiles.swap(m_textFiles);
        pictures.swap(m_pictures);
        m_storedDots = 0;
    }
    m_names.clear();
}

QList<quint8> SignStores::textFileLabels() const
{
    return labelsOf(m_lock, m_textFiles);
}

QList<quint8> SignStores::stringFileLabels() const
{
    return labelsOf(m_lock, m_stringFiles);
}

qsizetype SignStores::pictureCount() const
{
    const QMutexLocker locker(&m_lock);
    return qsizetype(m_pictures.size());
}

} // namespace mimicor
