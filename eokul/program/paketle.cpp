// Packs our e-Okul transfer program in the layout of its update mirrors, in the subfolder
// "bir" (the first mirror) of the output folder:
//   versions.json                   "UI.exe" at the version given + the program's digest, so a
//                                   rebuilt program is a new version
//   Zoduzar_Urazoroz_Setup.zip      its setup program makes the install folder; the update
//                                   run that follows brings every file of the version list
//   UI.zip                          the program, as UI.exe at the install folder's top
//   chrome-win32.zip                the portable browser's folder with a placeholder
//                                   chrome.exe (our program has its browser built in; the
//                                   installation only checks that the file is there)
// and each archive's detached signature (".sig"), made with the build's publisher key pair
// (one for all it publishes, as the program has one IndirmeAnahtari setting), which lies outside
// what is served: <key>.pub (Base64, the setting's value) and <key>.anahtar (the secret key,
// readable by its owner only); made when missing.
//
//   nuvri_eokul_paketi <output folder> <program> <version> <key>
#include "platform/archive/Publishing.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>

namespace {

using nuvri::archive::PackEntry;

int hata(const QString& metin)
{
    std::fprintf(stderr, "nuvri_eokul_paketi: %s\n", metin.toLocal8Bit().constData());
    return 1;
}

// Run by the installer with NUVRI_EOKUL_KLASORU naming the install folder.
const char* const kKurulum = R"(#!/bin/sh
# Makes the install folder of the e-Okul transfer program; the update run that follows the
# setup brings the program's files from the mirror.
set -e
mkdir -p "${NUVRI_EOKUL_KLASORU:?}"
)";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return hata(QStringLiteral("kullanım: nuvri_eokul_paketi <çıktı klasörü> <program> <sürüm> <anahtar>"));
    const QDir cikti(QString::fromLocal8Bit(argv[1]));
    const QDir ayna(cikti.filePath(QStringLiteral("bir")));
    if (!QDir().mkpath(ayna.path()))
        return hata(QStringLiteral("klasör yapılamadı: %1").arg(ayna.path()));
    QFile programDosyasi(QString::fromLocal8Bit(argv[2]));
    if (!programDosyasi.open(QIODevice::ReadOnly))
        return hata(QStringLiteral("program okunamadı: %1").arg(programDosyasi.fileName()));
    const QByteArray program = programDosyasi.readAll();
    const QString surum = QString::fromLocal8Bit(argv[3]) + u'+'
                          + QString::fromLatin1(QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex().left(12));

    QString neden;
    const auto anahtar = nuvri::archive::publisherKey(QString::fromLocal8Bit(argv[4]), &neden);
    if (!anahtar)
        return hata(neden);

    const QList<std::pair<QString, QList<PackEntry>>> arsivler{
        {QStringLiteral("Zoduzar_Urazoroz_Setup.zip"),
         {{QStringLiteral("Zoduzar_Urazoroz_Setup.exe"), QByteArray(kKurulum), 0755}}},
        {QStringLiteral("UI.zip"), {{QStringLiteral("UI.exe"), program, 0755}}},
        {QStringLiteral("chrome-win32.zip"),
         {{QStringLiteral("chrome-win32/"), {}},
          {QStringLiteral("chrome-win32/chrome.exe"),
           QByteArray("Aktarim programinin tarayicisi kendi icindedir; bu dosya yalnizca kurulumun isaretidir.\n"),
           0644}}},
    };
    for (const auto& [ad, girdiler] : arsivler) {
        const QString yol = ayna.filePath(ad);
        if (!nuvri::archive::writeZip(yol, girdiler))
            return hata(QStringLiteral("arşiv yazılamadı: %1").arg(yol));
        if (!nuvri::archive::signBeside(yol, anahtar->secret))
            return hata(QStringLiteral("imza yazılamadı: %1").arg(yol));
    }
    // Written last: a build stopped half-way leaves no list naming archives that are not there.
    const QByteArray liste = QStringLiteral("{\n    \"UI.exe\": \"%1\"\n}\n").arg(surum).toUtf8();
    if (!nuvri::archive::writeWholeFile(ayna.filePath(QStringLiteral("versions.json")), liste))
        return hata(QStringLiteral("versions.json yazılamadı"));
    return 0;
}
