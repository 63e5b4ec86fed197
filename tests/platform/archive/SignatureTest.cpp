// Detached signatures of downloaded files: the publisher's signature passes; a changed file,
// another key, or a key or signature that is no such thing fails with its reason.
#include "platform/archive/Signature.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nuvri::archive {
namespace {

// The file is closed when f goes out of scope, so its content is on disk by the time the caller
// signs or checks it. The path is returned even if opening failed.
QString writeFile(const test::TempFolder& tmp, const QString& name, const QByteArray& content)
{
    QFile f(tmp.file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return f.fileName();
}

TEST(Signature, ThePublishersSignatureOfTheWholeFilePasses)
{
    test::TempFolder tmp;
    const test::SigningKey key;
    // Larger than one read block, so the file is checked in pieces.
    QByteArray content(300000, 'a');
    // With a different last byte the pieces are not all alike; in a file of equal bytes, pieces
    // hashed in the wrong order would go unnoticed.
    content[299999] = 'z';
    const QString file = writeFile(tmp, QStringLiteral("paket.zip"), content);
    const QByteArray signature = key.sign(file);
    QString error;
    EXPECT_TRUE(verifyFileSignature(file, signature, key.publicKey(), &error)) << error.toStdString();
    // signBeside ends its text with a line end, so a signature read back from a .sig file has such
    // a tail.
    EXPECT_TRUE(verifyFileSignature(file, "  " + signature + "\r\n", key.publicKey() + "\n", &error))
        << "blanks and line ends around the texts are ignored";
}

TEST(Signature, AnythingElseFailsWithItsReason)
{
    test::TempFolder tmp;
    const test::SigningKey key;
    const test::SigningKey other;
    const QString file = writeFile(tmp, QStringLiteral("paket.zip"), "orijinal içerik");
    const QByteArray signature = key.sign(file);
    // One added character, while the signature used for it below stays that of the unchanged file.
    const QString changed = writeFile(tmp, QStringLiteral("degisik.zip"), "orijinal içerik!");

    // Each case spoils a single input and leaves the others valid, so the reason can be tied to
    // it. The reasons fall into four groups: no match, unusable key, unusable signature,
    // unreadable file. The short key is 20 Base64 characters, which decode to 15 bytes, fewer than
    // the 32 of a public key.
    const struct {
        const char* why;
        QString file;
        QByteArray signature;
        QByteArray key;
        const char16_t* reason;
    } cases[] = {
        {"changed file", changed, signature, key.publicKey(), u"uyuşmuyor"},
        {"another publisher's key", file, signature, other.publicKey(), u"uyuşmuyor"},
        {"another publisher's signature", file, other.sign(file), key.publicKey(), u"uyuşmuyor"},
        {"no key", file, signature, {}, u"anahtar"},
        {"short key", file, signature, key.publicKey().left(20), u"anahtar"},
        {"not Base64", file, "!!!", key.publicKey(), u"imza içermiyor"},
        {"empty signature", file, {}, key.publicKey(), u"imza içermiyor"},
        {"missing file", tmp.file(QStringLiteral("yok.zip")), signature, key.publicKey(), u"okunamadı"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Declared inside the loop, so a text left from the case before cannot satisfy the check
        // on the reason.
        QString error;
        EXPECT_FALSE(verifyFileSignature(c.file, c.signature, c.key, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf16(c.reason))) << error.toStdString();
    }
}

}  // namespace
}  // namespace nuvri::archive
