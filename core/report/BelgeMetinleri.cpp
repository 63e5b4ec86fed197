// The wording files of the documents.
#include "core/report/BelgeMetinleri.h"

#include "core/lib/Cp1254.h"
#include "core/lib/FileHelpers.h"
#include "core/report/GomuluRaporDosyasi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/TextSlots.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <map>

namespace nuvri {

namespace {

// Reads, checks and completes the text files that hold the wording of document slots, and fills
// layouts from them. The static family table says which layouts share a file, and the slot names
// gathered from those layouts decide what the file may contain. BelgeMetinleriniDenetle runs ahead
// of a print and talks to the user; BelgeMetinleriniDoldur reads the same file silently and sets
// the texts. Both go through dosyayiOku, which parses again when the bytes or the slot list
// differ, so an edit saved between the two calls is picked up.
const QString kBaslik = QStringLiteral("Belge Metinleri");

// The length of the UTF-8 sequence that starts at `i`, or 0 when none does.
int utf8Dizisi(const QByteArray& b, qsizetype i)
{
    const auto u = [&](qsizetype k) { return static_cast<unsigned char>(b.at(k)); };
    const unsigned char c = u(i);
    int n = 0;
    unsigned int enAz = 0;
    // Lead bytes C0 and C1 are left out because they could only start overlong forms of ASCII.
    // enAz is the smallest code point that needs n bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        enAz = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        enAz = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        enAz = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop below, so a sequence cut off by the end of the file counts as broken
    // and u() never reads past the array.
    if (i + n > b.size())
        return 0;
    // The shift leaves the payload bits of the lead byte. For "ş" (C5 9F) n is 2 and the mask
    // 0x1F, which gives 5; the next byte adds 0x1F, so kod becomes 0x15F.
    unsigned int kod = c & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        if ((u(i + k) & 0xC0) != 0x80)
            return 0;
        kod = (kod << 6) | (u(i + k) & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 gives 0, below 0x800), values above the Unicode range and
    // the surrogate halves, none of which is valid UTF-8.
    if (kod < enAz || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
        return 0;
    return n;
}

int satirNumarasi(const QByteArray& b, qsizetype konum)
{
    return static_cast<int>(b.left(konum).count('\n')) + 1;
}

// The file's text in whichever encoding it was saved; nullopt with the reason when it is
// neither whole UTF-8 nor a single-byte Turkish text.
std::optional<QString> dosyaMetni(const QByteArray& dosya, QString* hata)
{
    static const QByteArray utf8Imi("\xEF\xBB\xBF");
    QByteArray b = dosya;
    // UTF-16 is settled by its mark first, since its bytes would mean nothing to the UTF-8 scan
    // below. Once the mark is seen no other encoding is tried: a decoding error refuses the file.
    if (b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(b.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString metin = utf16.decode(b.mid(2));
        if (!utf16.hasError())
            return metin;
        if (hata)
            *hata = QStringLiteral("dosya UTF-16 olarak başlıyor ama bozuk.");
        return std::nullopt;
    }
    const bool imli = b.startsWith(utf8Imi);
    if (imli)
        b.remove(0, utf8Imi.size());
    // The scan keeps the first byte that fits no UTF-8 sequence and notes whether a multi-byte
    // sequence occurred. Together they choose between three outcomes: whole UTF-8, the one-byte
    // code page, or a mixed file that is refused.
    qsizetype bozuk = -1;
    bool cokBaytli = false;
    for (qsizetype i = 0; i < b.size();) {
        if (static_cast<unsigned char>(b.at(i)) < 0x80) {
            ++i;
            continue;
        }
        if (const int n = utf8Dizisi(b, i)) {
            cokBaytli = true;
            i += n;
            continue;
        }
        // Only the first broken byte is kept, for the line number in the message. The scan still
        // goes on, because a valid sequence further down changes the verdict from code page to
        // damaged UTF-8.
        if (bozuk < 0)
            bozuk = i;
        ++i;
    }
    if (bozuk < 0)
        return QString::fromUtf8(b);
    // In Windows-1254 "ğr" is F0 72; F0 looks like a four-byte lead, but 72 is no continuation
    // byte, so it counts as broken. A file with just such bytes is read as 1254. A byte-order mark
    // rules this out, as the file has declared itself UTF-8.
    if (!imli && !cokBaytli) {
        // No UTF-8 letter anywhere: the one-byte Turkish code page of older editors.
        const QString metin = fromCp1254(b);
        const qsizetype tanimsiz = metin.indexOf(QChar::ReplacementCharacter);
        if (tanimsiz < 0)
            return metin;
        if (hata)
            *hata = QStringLiteral("%1. satırda okunamayan bir karakter var.")
                        .arg(metin.left(tanimsiz).count(u'\n') + 1);
        return std::nullopt;
    }
    if (hata)
        *hata = QStringLiteral("%1. satır bozuk: dosyanın geri kalanı UTF-8, bu satır değil. "
                               "Dosyayı UTF-8 olarak kaydedin.")
                    .arg(satirNumarasi(b, bozuk));
    return std::nullopt;
}

QString yerBul(const QStringList& yerler, const QString& ad)
{
    // Ignores case but returns the family's own spelling, so that texts are stored under the exact
    // name the layouts look up. An empty string means no match.
    for (const QString& y : yerler) {
        if (y.compare(ad, Qt::CaseInsensitive) == 0)
            return y;
    }
    return QString();
}

// The last read of each file, kept while its bytes stay the same.
struct OkunanDosya {
    QByteArray icerik;
    // Tells a file that was read from a failed open, whose content is empty too; a failed open is
    // therefore tried again at the next call.
    bool acildi = false;
    QStringList yerler;
    std::optional<BelgeMetinleri> metinler;
    QString hata;
};

const OkunanDosya& dosyayiOku(const QString& yol, const QStringList& yerler)
{
    // The references handed out stay valid because std::map does not move its entries, but a later
    // call for the same path may overwrite what they show.
    static std::map<QString, OkunanDosya> okunanlar;
    OkunanDosya& o = okunanlar[yol];
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        o = OkunanDosya{};
        o.hata = QStringLiteral("dosya açılamadı.");
        return o;
    }
    const QByteArray icerik = f.readAll();
    // The file is read from disk at each call and only the parsing is saved. The slot list is
    // compared as well, since the same bytes can be valid for one list and refused for another.
    if (o.acildi && o.icerik == icerik && o.yerler == yerler)
        return o;
    o = OkunanDosya{icerik, true, yerler, std::nullopt, QString()};
    o.metinler = BelgeMetinleriniOku(icerik, yerler, &o.hata);
    return o;
}

// A layout as built in, its slots not filled.
report::Layout bosDuzen(const QString& klasor, const QString& ad)
{
    // A layout that cannot be read arrives as a LayoutError, which both callers catch.
    return report::loadLayout(GomuluRaporDosyasi(klasor, ad));
}

bool dosyayaYaz(const QString& yol, const QByteArray& icerik)
{
    if (!KlasorOlustur(QFileInfo(yol).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed or short
    // write leaves the school's existing text untouched.
    QSaveFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size() && f.commit();
}

QString eksikYerlerMetni(const QStringList& yerler)
{
    QString metin;
    for (const QString& y : yerler)
        metin += QStringLiteral("\n[") + y + QStringLiteral("]\n");
    return metin;
}

bool acmayiSor(const QString& metin, ui::Icon simge)
{
    return ui::messageBox(metin + QStringLiteral("\n\nDosya şimdi açılsın mı?"), ui::Buttons::YesNo, simge, kBaslik,
                          2)
           == ui::Answer::Yes;
}

}  // namespace

const QList<BelgeMetniAilesi>& BelgeMetniAileleri()
{
    // Static, because BelgeMetniAilesiBul hands out pointers into this list and
    // BelgeMetinleriniDenetle uses them as hash keys. The order of the layouts sets the order of
    // the slots in a new file.
    static const QList<BelgeMetniAilesi> aileler{
        {QStringLiteral("Sozlesme"), QStringLiteral("Sözleşme maddelerinin metni"), QStringLiteral("contracts"),
         {QStringLiteral("Ar_Sozlesme_OnYuz"), QStringLiteral("Ar_Sozlesme_ArkaYuz_1"),
          QStringLiteral("Ar_Sozlesme_ArkaYuz_2"), QStringLiteral("Ar_Sozlesme_ArkaYuz_3"),
          QStringLiteral("Ar_Sozlesme_ArkaYuz_4"), QStringLiteral("Ar_Sozlesme_ArkaYuz_5"),
          QStringLiteral("Ar_Sozlesme_ArkaYuz_6"), QStringLiteral("Ar_Sozlesme_Onay"),
          QStringLiteral("Ar_Sozlesme_ArkaYuz_6_YazStaji"), QStringLiteral("Ar_Sozlesme_ArkaYuz_TekSayfa"),
          QStringLiteral("Ar_Sozlesme_Onay_TekSayfa"), QStringLiteral("Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji")}},
        {QStringLiteral("SaglikTurizmSozlesmesi"), QStringLiteral("Sözleşme maddelerinin metni"),
         QStringLiteral("contracts"),
         {QStringLiteral("ogrenci_sozlesme_tip1"), QStringLiteral("ogrenci_sozlesme_tip_2"),
          QStringLiteral("ogrenci_sozlesme_tip_3_Arka")}},
        {QStringLiteral("VeliIsletmeOnayBelgeleri"), QStringLiteral("Onay belgelerinin metni"),
         QStringLiteral("contracts"),
         {QStringLiteral("Act_VeliIzinBelgesi"), QStringLiteral("Act_VeliIzinBelgesi_2Tane"),
          QStringLiteral("Act_VeliIzinBelgesi_Covid"), QStringLiteral("Act_IsletmeKabulBelgesi_Covid")}},
        {QStringLiteral("CalismaIzinBelgesi"), QStringLiteral("Çalışma izin belgesinin metni"),
         QStringLiteral("students"), {QStringLiteral("AR_OgrenciCalismaIzinBelgesi")}},
    };
    return aileler;
}

// The match is exact, including case. A layout that names no family gets nullptr, since no entry
// has an empty name.
const BelgeMetniAilesi* BelgeMetniAilesiBul(const QString& ad)
{
    for (const BelgeMetniAilesi& a : BelgeMetniAileleri()) {
        if (a.ad == ad)
            return &a;
    }
    return nullptr;
}

QStringList BelgeMetniYerleri(const BelgeMetniAilesi& aile)
{
    // Kept for the whole run by family name, as the layouts are built into the program. An
    // unreadable layout leaves the function before the list is stored, so the next call tries
    // again.
    static std::map<QString, QStringList> bilinen;
    auto it = bilinen.find(aile.ad);
    if (it != bilinen.end())
        return it->second;
    QStringList yerler;
    for (const QString& duzen : aile.duzenler) {
        QStringList adlar;
        try {
            adlar = report::textSlotNames(bosDuzen(aile.klasor, duzen));
        } catch (const report::LayoutError&) {
            return {};  // the print says that the layout cannot be read; nothing is kept
        }
        for (const QString& y : adlar) {
            if (!yerler.contains(y))
                yerler << y;
        }
    }
    return bilinen.emplace(aile.ad, yerler).first->second;
}

QString BelgeMetniDosyaYolu(const QString& aile)
{
    // Each step builds on the path found by the one before, starting from gProgramYolu; the
    // callers in this file return early when that is empty.
    const QString belgeler = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Belgeler"));
    const QString metinler = DosyaYoluHarfDuyarsiz(belgeler, QStringLiteral("Metinler"));
    return DosyaYoluHarfDuyarsiz(metinler, aile + QStringLiteral(".txt"));
}

std::optional<BelgeMetinleri> BelgeMetinleriniOku(const QByteArray& dosya, const QStringList& yerler,
                                                  QString* hata)
{
    QString neden;
    const std::optional<QString> metin = dosyaMetni(dosya, &neden);
    // Gives one way out for each refusal: it sets the reason if the caller asked for one and
    // returns nullopt, so no half-read result leaves the function.
    const auto reddet = [&](const QString& n) {
        if (hata)
            *hata = n;
        return std::nullopt;
    };
    if (!metin)
        return reddet(neden);

    BelgeMetinleri sonuc;
    QHash<QString, int> satirlari;  // the line of each slot's name
    QString yer;
    QStringList satirlar;
    // Stores the lines gathered for the current slot. It has to run before `yer` changes and once
    // more after the loop, or the last slot would be lost. Trimming drops blank lines at both ends
    // and keeps those between paragraphs.
    const auto kapat = [&] {
        if (!yer.isEmpty())
            sonuc.metinler.insert(yer, satirlar.join(u'\n').trimmed());
        satirlar.clear();
    };
    // Removing the carriage returns makes CRLF files split like LF ones, with the same line
    // numbers.
    const QStringList tumu = QString(*metin).remove(u'\r').split(u'\n');
    for (qsizetype i = 0; i < tumu.size(); ++i) {
        const int no = static_cast<int>(i) + 1;
        QString satir = tumu.at(i);
        // Tabs become spaces first, because a tab is a control character too and the check below
        // would refuse the file for it.
        satir.replace(u'\t', u' ');
        for (const QChar c : satir) {
            if (c.category() == QChar::Other_Control)
                return reddet(QStringLiteral("%1. satırda okunamayan bir karakter var.").arg(no));
        }
        const QString t = satir.trimmed();
        // Notes are dropped before anything else is looked at, inside a slot as well: "a", "#x",
        // "b" gives the two lines "a" and "b" with no gap.
        if (t.startsWith(u'#'))
            continue;
        if (t.startsWith(u'[')) {
            if (!t.endsWith(u']'))
                return reddet(QStringLiteral("%1. satırdaki \"%2\" bir yerin adı olacaksa \"]\" ile bitmeli.")
                                  .arg(no)
                                  .arg(t));
            // Takes the text between the brackets: "[MADDE 5]" has 9 characters, so 7 are taken
            // from position 1.
            const QString ad = report::normalizedSlotName(t.mid(1, t.size() - 2));
            const QString bulunan = yerBul(yerler, ad);
            if (bulunan.isEmpty())
                return reddet(QStringLiteral("%1. satırdaki [%2] adında bir yer bu belgelerde yok.").arg(no).arg(ad));
            if (satirlari.contains(bulunan))
                return reddet(QStringLiteral("[%1] iki kez yazılmış: %2. ve %3. satırlarda.")
                                  .arg(bulunan)
                                  .arg(satirlari.value(bulunan))
                                  .arg(no));
            kapat();
            yer = bulunan;
            satirlari.insert(yer, no);
            continue;
        }
        if (yer.isEmpty()) {
            if (!t.isEmpty())
                return reddet(QStringLiteral("%1. satırdaki yazı bir [yer adı] satırının altında değil.").arg(no));
            continue;
        }
        satirlar << satir;
    }
    kapat();
    // A slot is missing when its name line is absent. One that is named but left empty is not
    // missing; it has an entry with empty text.
    for (const QString& y : yerler) {
        if (!satirlari.contains(y))
            sonuc.eksikYerler << y;
    }
    return sonuc;
}

QByteArray BosBelgeMetniDosyasi(const BelgeMetniAilesi& aile)
{
    // The notes start with "#" and each slot gets its name line, so reading this file back gives
    // empty texts and no missing slots.
    QString metin = QStringLiteral("# ") + aile.konu + u'\n' +
                    QStringLiteral("# Her [yer adı] satırının altına o yere basılacak metni, yürürlükteki belge "
                                   "örneğinden aynen yazın.\n"
                                   "# Paragrafları boş bir satırla ayırın; iki yıldız arasındaki yazı "
                                   "(**böyle**) kalın basılır.\n"
                                   "# \"#\" ile başlayan satırlar basılmaz; boş bırakılan yer çizgili boşluk "
                                   "olarak basılır.\n");
    metin += eksikYerlerMetni(BelgeMetniYerleri(aile));
    return metin.toUtf8();
}

bool BelgeMetinleriniDenetle(const QString& klasor, const QStringList& duzenler)
{
    if (oturum().gProgramYolu.isEmpty())
        return true;  // no data root: nothing to read, the slots print ruled
    // The families of the layouts, each with the slots of these layouts.
    QList<const BelgeMetniAilesi*> aileler;
    // Holds the slots of the layouts about to print, which may be fewer than the family has. The
    // list above keeps the families in the order they were met, which a hash would not.
    QHash<const BelgeMetniAilesi*, QStringList> basilanlar;
    for (const QString& ad : duzenler) {
        report::Layout duzen;
        try {
            duzen = bosDuzen(klasor, ad);
        } catch (const report::LayoutError&) {
            continue;  // the print itself says that the layout cannot be read
        }
        const BelgeMetniAilesi* aile = BelgeMetniAilesiBul(duzen.textFamily());
        if (!aile)
            continue;
        if (!aileler.contains(aile))
            aileler << aile;
        QStringList& yerler = basilanlar[aile];
        for (const QString& y : report::textSlotNames(duzen)) {
            if (!yerler.contains(y))
                yerler << y;
        }
    }

    for (const BelgeMetniAilesi* aile : aileler) {
        const QString yol = BelgeMetniDosyaYolu(aile->ad);
        // The file is parsed against the family's full slot list; with just the printed slots, a
        // text for another layout would be refused as unknown.
        const QStringList yerler = BelgeMetniYerleri(*aile);
        // A file made here goes on to the read below, so its empty slots are named to the user at
        // once. If it cannot be made, this family is skipped and the print is not stopped.
        if (!QFileInfo::exists(yol) && !dosyayaYaz(yol, BosBelgeMetniDosyasi(*aile))) {
            ui::messageBox(QStringLiteral("%1 dosyası oluşturulamadı: %2\nBoş yerler çizgili boşluk olarak basılacak.")
                               .arg(aile->konu, QDir::toNativeSeparators(yol)),
                           ui::Buttons::Ok, ui::Icon::Warning, kBaslik);
            continue;
        }
        const OkunanDosya& okunan = dosyayiOku(yol, yerler);
        if (!okunan.metinler) {
            if (acmayiSor(QStringLiteral("%1 okunamadı: %2\n%3\n\nBelge basılmadı; dosyayı düzeltip yeniden "
                                         "deneyin.")
                              .arg(aile->konu, QDir::toNativeSeparators(yol), okunan.hata),
                          ui::Icon::Critical))
                Gotoweb(yol);
            // Stops at the first unreadable file whatever the user answered; families after it are
            // not looked at.
            return false;
        }
        const BelgeMetinleri& metinler = *okunan.metinler;
        if (!metinler.eksikYerler.isEmpty()) {
            // A file of an older set, or one copied from another school, gets the slots it
            // lacks at its end (written in UTF-8, whatever it was saved in).
            QString metin = *dosyaMetni(okunan.icerik, nullptr);
            if (!metin.isEmpty() && !metin.endsWith(u'\n'))
                metin += u'\n';
            // The new bytes differ from the cached ones, so the next read parses the extended
            // file.
            dosyayaYaz(yol, (metin + eksikYerlerMetni(metinler.eksikYerler)).toUtf8());
        }
        QStringList bos;
        for (const QString& y : basilanlar.value(aile)) {
            // value() gives an empty string for a slot the file lacked, so missing and empty slots
            // are both listed.
            if (metinler.metinler.value(y).trimmed().isEmpty())
                bos << y;
        }
        if (bos.isEmpty())
            continue;
        if (acmayiSor(QStringLiteral("%1 girilmemiş: %2.\n\nBu yerler çizgili boşluk olarak basılacak. Metinler şu "
                                     "dosyaya yazılır:\n%3")
                          .arg(aile->konu, bos.join(QStringLiteral(", ")), QDir::toNativeSeparators(yol)),
                      ui::Icon::Warning))
            Gotoweb(yol);
    }
    return true;
}

void BelgeMetinleriniDoldur(report::Layout& duzen)
{
    const BelgeMetniAilesi* aile = BelgeMetniAilesiBul(duzen.textFamily());
    if (!aile || oturum().gProgramYolu.isEmpty())
        return;
    const QString yol = BelgeMetniDosyaYolu(aile->ad);
    // No file is made and no message shown here; the layout is left as it came.
    if (!QFileInfo::exists(yol))
        return;
    const OkunanDosya& okunan = dosyayiOku(yol, BelgeMetniYerleri(*aile));
    if (okunan.metinler)
        duzen.setSlotTexts(okunan.metinler->metinler);
}

}  // namespace nuvri
