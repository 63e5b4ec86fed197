// Packs our SGK helper kit in the layout of the kit's update server: the version manifest
// sigortaversion.json, the setup archive Pelvanor_Setup.zip (and the same archive as
// Pelvanor_Setup.rar), chrome-win32.zip and one archive per manifest member, each with its
// detached signature (".sig") made with a key pair of this build folder. The keys lie beside the
// output folder, never in what is served: <output>.pub (Base64, for the IndirmeAnahtari
// setting) and <output>.anahtar (the secret key, readable by its owner only).
//
//   nuvri_kit_paketi <output folder> <kit program> <version>
#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

struct Girdi {
    QString ad;
    QByteArray veri;
    int kip = 0644;
};

bool yaz(const QString& yol, const QByteArray& veri, QFile::Permissions izin = QFile::ReadOwner | QFile::WriteOwner |
                                                                              QFile::ReadGroup | QFile::ReadOther)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size() || !f.commit())
        return false;
    return QFile::setPermissions(yol, izin);
}

bool zipYaz(const QString& yol, const QList<Girdi>& girdiler)
{
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    bool tamam = archive_write_open_filename(a, QFile::encodeName(yol).constData()) == ARCHIVE_OK;
    for (const Girdi& g : girdiler) {
        if (!tamam)
            break;
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname_utf8(e, g.ad.toUtf8().constData());
        const bool klasor = g.ad.endsWith(u'/');
        archive_entry_set_filetype(e, klasor ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(e, klasor ? 0755 : g.kip);
        archive_entry_set_size(e, klasor ? 0 : g.veri.size());
        tamam = archive_write_header(a, e) == ARCHIVE_OK &&
                (klasor || archive_write_data(a, g.veri.constData(), size_t(g.veri.size())) == g.veri.size());
        archive_entry_free(e);
    }
    tamam = archive_write_close(a) == ARCHIVE_OK && tamam;
    archive_write_free(a);
    return tamam;
}

// The signature of the file's content (Ed25519ph, as the program checks it), Base64.
QByteArray imzala(const QString& yol, const QByteArray& gizli)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray veri = f.readAll();
    crypto_sign_state durum;
    crypto_sign_init(&durum);
    crypto_sign_update(&durum, reinterpret_cast<const unsigned char*>(veri.constData()), quint64(veri.size()));
    QByteArray imza(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_final_create(&durum, reinterpret_cast<unsigned char*>(imza.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(gizli.constData()));
    return imza.toBase64();
}

int hata(const char* metin)
{
    std::fprintf(stderr, "nuvri_kit_paketi: %s\n", metin);
    return 1;
}

// The setup program: makes the kit folder where the program looks for it (Qt's generic data
// location) and puts the two programs there.
const char* const kKurulum = R"(#!/bin/sh
set -e
kaynak=$(dirname "$0")
kok="${XDG_DATA_HOME:-$HOME/.local/share}/zerumbo_kit/zerumbo"
mkdir -p "$kok"
for p in quenvira.exe SigortaliTescil.exe; do
  cp "$kaynak/$p" "$kok/$p.yeni"
  chmod 0755 "$kok/$p.yeni"
  mv -f "$kok/$p.yeni" "$kok/$p"
done
)";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return hata("kullanım: nuvri_kit_paketi <çıktı klasörü> <kit programı> <sürüm>");
    if (sodium_init() < 0)
        return hata("libsodium başlatılamadı");
    const QDir cikti(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(cikti.path());
    QFile programDosyasi(QString::fromLocal8Bit(argv[2]));
    if (!programDosyasi.open(QIODevice::ReadOnly))
        return hata("kit programı okunamadı");
    const QByteArray program = programDosyasi.readAll();
    const QString surum = QString::fromLocal8Bit(argv[3]);

    // The key pair of this build folder, made once.
    // The keys lie beside the served folder, never in it.
    const QString gizliYol = cikti.absolutePath() + QStringLiteral(".anahtar");
    QByteArray gizli;
    if (QFile g(gizliYol); g.open(QIODevice::ReadOnly))
        gizli = QByteArray::fromBase64(g.readAll().trimmed());
    QByteArray acik(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    if (gizli.size() != crypto_sign_SECRETKEYBYTES) {
        gizli.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(acik.data()), reinterpret_cast<unsigned char*>(gizli.data()));
        if (!yaz(gizliYol, gizli.toBase64(), QFile::ReadOwner | QFile::WriteOwner))
            return hata("anahtar yazılamadı");
    } else {
        crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(acik.data()),
                                     reinterpret_cast<const unsigned char*>(gizli.constData()));
    }
    if (!yaz(cikti.absolutePath() + QStringLiteral(".pub"), acik.toBase64() + '\n'))
        return hata("açık anahtar yazılamadı");

    const Girdi sorgu{QStringLiteral("quenvira.exe"), program, 0755};
    const Girdi tarayici{QStringLiteral("SigortaliTescil.exe"), program, 0755};
    const QList<std::pair<QString, QList<Girdi>>> arsivler{
        {QStringLiteral("Pelvanor_Setup.zip"),
         {{QStringLiteral("Pelvanor_Setup.exe"), QByteArray(kKurulum), 0755}, sorgu, tarayici}},
        {QStringLiteral("quenvira.zip"), {sorgu}},
        {QStringLiteral("SigortaliTescil.zip"), {tarayici}},
        // The kit's browser is built into its programs; the package only makes the folder the
        // installation looks for.
        {QStringLiteral("chrome-win32.zip"),
         {{QStringLiteral("chrome-win32/"), {}},
          {QStringLiteral("chrome-win32/OKUBENI.txt"),
           QByteArray("Bu kitin tarayıcısı programlarının içindedir; bu klasör yalnızca kurulumun işaretidir.\r\n")}}},
    };
    QStringList imzalanacak;
    for (const auto& [ad, girdiler] : arsivler) {
        if (!zipYaz(cikti.filePath(ad), girdiler))
            return hata("arşiv yazılamadı");
        imzalanacak << ad;
    }
    QFile::remove(cikti.filePath(QStringLiteral("Pelvanor_Setup.rar")));
    if (!QFile::copy(cikti.filePath(QStringLiteral("Pelvanor_Setup.zip")), cikti.filePath(QStringLiteral("Pelvanor_Setup.rar"))))
        return hata("Pelvanor_Setup.rar yazılamadı");
    imzalanacak << QStringLiteral("Pelvanor_Setup.rar");

    const QByteArray surumMetni = QStringLiteral("{\r\n  \"quenvira.exe\": \"%1\",\r\n  \"SigortaliTescil.exe\": \"%1\"\r\n}\r\n")
                                      .arg(surum)
                                      .toUtf8();
    if (!yaz(cikti.filePath(QStringLiteral("sigortaversion.json")), surumMetni))
        return hata("sigortaversion.json yazılamadı");
    imzalanacak << QStringLiteral("sigortaversion.json");

    for (const QString& ad : imzalanacak) {
        const QByteArray imza = imzala(cikti.filePath(ad), gizli);
        if (imza.isEmpty() || !yaz(cikti.filePath(ad + QStringLiteral(".sig")), imza + '\n'))
            return hata("imza yazılamadı");
    }
    return 0;
}
