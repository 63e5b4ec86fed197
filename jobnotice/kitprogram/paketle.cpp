// Packs our SGK helper kit in the layout of the kit's update server: the version manifest
// sigortaversion.json, the setup archive Pelvanor_Setup.zip (and the same archive as
// Pelvanor_Setup.rar), chrome-win32.zip and one archive per manifest member, each with its
// detached signature (".sig") made with a key pair of this build folder. The keys lie beside the
// output folder, never in what is served: <output>.pub (Base64, for the IndirmeAnahtari
// setting) and <output>.anahtar (the secret key, readable by its owner only).
//
//   nuvri_kit_paketi <output folder> <kit program> <version>
#include "platform/archive/Publishing.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>

namespace {

using nuvri::archive::PackEntry;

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
    const QDir cikti(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(cikti.path());
    QFile programDosyasi(QString::fromLocal8Bit(argv[2]));
    if (!programDosyasi.open(QIODevice::ReadOnly))
        return hata("kit programı okunamadı");
    const QByteArray program = programDosyasi.readAll();
    const QString surum = QString::fromLocal8Bit(argv[3]);

    // The key pair of this build folder, made once; it lies beside the served folder, never in it.
    QString neden;
    const auto anahtar = nuvri::archive::publisherKey(cikti.absolutePath(), &neden);
    if (!anahtar)
        return hata(neden.toLocal8Bit().constData());

    const PackEntry sorgu{QStringLiteral("quenvira.exe"), program, 0755};
    const PackEntry tarayici{QStringLiteral("SigortaliTescil.exe"), program, 0755};
    const QList<std::pair<QString, QList<PackEntry>>> arsivler{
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
        if (!nuvri::archive::writeZip(cikti.filePath(ad), girdiler))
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
    if (!nuvri::archive::writeWholeFile(cikti.filePath(QStringLiteral("sigortaversion.json")), surumMetni))
        return hata("sigortaversion.json yazılamadı");
    imzalanacak << QStringLiteral("sigortaversion.json");

    for (const QString& ad : imzalanacak) {
        if (!nuvri::archive::signBeside(cikti.filePath(ad), anahtar->secret))
            return hata("imza yazılamadı");
    }
    return 0;
}
