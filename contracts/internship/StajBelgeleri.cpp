// The internship document family's lists, sort keys, criteria file and texts.
#include "contracts/internship/StajBelgeleri.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/lib/Cp1254.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace nuvri {

namespace {

// Supplies the data and wording behind the internship windows and reports. StajOgrencileriniOku
// queries the students of the given workplaces and passes each one on as a list of grid cells,
// built by StajOgrenciHucreleri from the standard cells plus the document's extra ones. Those
// extras must keep the order of the titles in StajBelgesiBilgisi. The rest works out sort columns,
// stores the skill criteria as a tab-separated text file, and composes the letter's paragraphs
// from plain values.
const QString kOnBosluk(10, QLatin1Char(' '));
// Ends lines in the report texts and also in the criteria file, where the reader removes the
// carriage return again.
const QString kSatirSonu = QStringLiteral("\r\n");

QString alan(const db::Recordset& rs, const char* ad)
{
    return NullTrim(rs.field(QString::fromLatin1(ad)));
}

// The workplace's composed address, from the workplace card.
QString isletmeAdresi(const QString& isletme)
{
    // The load fills the card that isletmeKarti() returns, so it must come before the read, and
    // the card is left on this workplace afterwards.
    IsletmeBilgileriYukle(isletme);
    return isletmeKarti().gIsletmeAdresi;
}

} // namespace

// The definitions are built on the first call and live until the program ends, so callers may keep
// the reference. The extra titles run parallel to the cells appended in StajOgrenciHucreleri;
// change both together.
const StajBelgesiTanimi& StajBelgesiBilgisi(StajBelgesi belge)
{
    static const QString cinsiyet = QStringLiteral("cinsiyet");
    static const QString ogretmen = QStringLiteral("Koordinatör Öğretmeni");
    static const QString giris = QStringLiteral("İşe Giriş Tarihi");
    // The third extra column has no title, and its cell is left empty as well; it keeps the entry
    // date in the fourth place, where the letter reads it as Ek4.
    static const StajBelgesiTanimi mektup{
        QStringLiteral("Ogrenci_Staj_Mektubu"),
        QStringLiteral("İşyerine Yazılan Staj Mektubu"),
        {cinsiyet, QStringLiteral("İşyeri Adresi"), QString(), giris},
        true};
    static const StajBelgesiTanimi kontrol{
        QStringLiteral("ogrenci_staj_kontrol"),
        QStringLiteral("Okul Dışı Staj Çalışmalarının Kontrolünü Gösterir Belge"),
        {cinsiyet, giris, ogretmen},
        false};
    static const StajBelgesiTanimi degerlendirme{
        QStringLiteral("Ogrenci_Staj_Sonu_Degerlendirme"),
        QStringLiteral("Staj Çalışmalarını Değerlendirme Belgesi"),
        {ogretmen},
        true};
    static const StajBelgesiTanimi stajSonu{
        QStringLiteral("Ogrenci_Staj_Sonu_1"),
        QStringLiteral("Staj Sonu Değerlendirme Belgesi"),
        {cinsiyet, giris, QStringLiteral("İşten Ayrılış Tarihi"), ogretmen},
        true};
    // There is no default case, which lets the compiler warn about a new document without a
    // definition. StajSonu leaves the switch and is returned below it.
    switch (belge) {
    case StajBelgesi::Mektup:
        return mektup;
    case StajBelgesi::Kontrol:
        return kontrol;
    case StajBelgesi::Degerlendirme:
        return degerlendirme;
    case StajBelgesi::StajSonu:
        break;
    }
    return stajSonu;
}

// The result is the standard cells followed by the document's extras. Column constants count from
// 1 and the list from 0, hence Tc - 1; at(7) below is column 8, the workplace name, so the
// standard list must have at least eight cells.
QStringList StajOgrenciHucreleri(StajBelgesi belge, const db::Recordset& rs)
{
    QStringList h = StandartOgrenciHucreleri(rs, QString());
    if (StajBelgesiBilgisi(belge).tcSutunu)
        h[staj_sutunu::Tc - 1] = alan(rs, "Ogr_Mernis");
    const QString cinsiyet = alan(rs, "ogr_cinsiyeti");
    // The stored date has eight digits, day first. The letter shows it dotted, or empty if the
    // length differs; the check and end documents keep it as stored and their reports dot it with
    // NoktaliTarih.
    const QString giris = alan(rs, "Ogr_calistigi_ise_giris_tarihi");
    const QString ogretmen = alan(rs, "Ogr_Koordinator_Ogretmen");
    // The order within each case decides which Ek column the report handlers read.
    switch (belge) {
    case StajBelgesi::Mektup:
        // The address comes from the workplace card; the entry date only from a full date.
        h << cinsiyet << isletmeAdresi(h.at(7)) << QString()
          << (giris.size() == 8 ? Tarih_Noktala(giris) : QString());
        break;
    case StajBelgesi::Kontrol:
        h << cinsiyet << giris << ogretmen;
        break;
    case StajBelgesi::Degerlendirme:
        h << ogretmen;
        break;
    case StajBelgesi::StajSonu:
        h << cinsiyet << giris << alan(rs, "Ogr_calistigi_isden_ayrilis_tarihi") << ogretmen;
        break;
    }
    return h;
}

void StajOgrencileriniOku(StajBelgesi belge, const QStringList& isletmeler, bool ayrilanlarDahil,
                          const std::function<void(const QStringList&)>& satir)
{
    // The query has a single level, the workplace name, matched against the given list. Its flag
    // excludes those who left, so the caller's "include" is negated.
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("ogr_calistigi_isyerinin_adi"), isletmeler}};
    sorgu.ayrilanlarHaric = !ayrilanlarDahil;
    sorgu.siralama = QStringLiteral("Ogr_Numarasi");
    // The lambda refers to belge and satir by reference and is valid only during this call.
    OgrencileriOku(sorgu, [&](const db::Recordset& rs) { satir(StajOgrenciHucreleri(belge, rs)); });
}

// Builds the sort keys: the workplace first if asked, then the chosen column and those after it,
// then the lowest unused columns until there are seven. Choosing 4 gives 4,5,6,7,8,1,2, and by
// workplace 8,4,5,6,7,1,2.
QList<int> StajSiraSutunlari(int secilen, bool isletmeBazinda)
{
    constexpr int kAnahtarSayisi = 7;
    constexpr int kIsyeri = 8;
    QList<int> sutunlar;
    if (isletmeBazinda)
        sutunlar << kIsyeri;
    // By workplace, column 8 already leads, so the run stops at 7 to avoid a duplicate key.
    const int son = isletmeBazinda ? kIsyeri - 1 : kIsyeri;
    for (int s = secilen; s <= son; ++s)
        sutunlar << s;
    // Seven is a minimum, not a cut: starting from column 1 gives eight keys and this loop adds
    // nothing.
    for (int s = 1; sutunlar.size() < kAnahtarSayisi; ++s)
        if (!sutunlar.contains(s))
            sutunlar << s;
    return sutunlar;
}

// Cuts by position without checking the length: "01092023" becomes "01.09.2023" and an empty
// string "..". AR_S_STAJSONU1 relies on that ".." to recognise a missing date.
QString NoktaliTarih(const QString& saklanan)
{
    return saklanan.mid(0, 2) + QLatin1Char('.') + saklanan.mid(2, 2) + QLatin1Char('.') +
           saklanan.mid(4, 4);
}

QStringList VarsayilanBeceriKriterleri()
{
    QStringList k{QStringLiteral("1. Kavrama yeteneği"),
                  QStringLiteral("2. Öğrendiklerini uygulama becerisi"),
                  QStringLiteral("3. Verilen görevleri tek başına yapabilme"),
                  QStringLiteral("4. Tertip, düzen, tasarruf, temizlik durumu"),
                  QStringLiteral("5. Dilbilgisini geliştirme, araştırma, mesleğe uygunluğu"),
                  QStringLiteral("6. Beşeri ilişkiler (amirlerine, 3.şahıslara)"),
                  QStringLiteral("7. İş pratiğindeki becerisi"),
                  QStringLiteral("8. İş ve çalışma saatlerine bağlılığı"),
                  QStringLiteral("9. Kılık ve kıyafet kurallarına uyma"),
                  QStringLiteral("10. Güvenirliği")};
    // The list is padded with empty rows to the full row count, so it covers the whole criteria
    // grid.
    while (k.size() < kBeceriSatirSayisi)
        k << QString();
    return k;
}

QString BeceriDosyasi()
{
    return QDir(oturum().gProgramYolu).filePath(QStringLiteral("BECERIDEGERLENDIRME.TXT"));
}

// Each row becomes one line with its cells parted by tabs, so a cell must not contain a tab or a
// line break, or it would be read back as several. Returns false if the file cannot be opened or
// committed.
bool BeceriKriterleriniYaz(const QList<QStringList>& satirlar)
{
    QString metin;
    for (const QStringList& hucreler : satirlar)
        metin += hucreler.join(QLatin1Char('\t')) + kSatirSonu;
    QSaveFile dosya(BeceriDosyasi());
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    dosya.write(toCp1254(metin));
    // QSaveFile replaces the old file only here. An earlier write error makes commit return false
    // and leaves the old file as it was.
    return dosya.commit();
}

// No value means the file is missing or cannot be opened; an empty file gives an empty list
// instead, so callers can tell the two apart.
std::optional<QList<QStringList>> BeceriKriterleriniOku()
{
    QFile dosya(
        DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("BECERIDEGERLENDIRME.TXT")));
    if (!dosya.exists() || !dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "a CR LF b CR LF" splits into "a CR", "b CR" and an empty tail, which is dropped.
    QStringList satirlar = fromCp1254(dosya.readAll()).split(QLatin1Char('\n'));
    // The last line ends with CR LF too: nothing follows it.
    if (!satirlar.isEmpty() && satirlar.constLast().isEmpty())
        satirlar.removeLast();
    QList<QStringList> sonuc;
    for (QString& s : satirlar) {
        // The carriage return is optional, so files with bare line feeds are read too.
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
        // A blank line yields a row with one empty cell, so the rows after it keep their
        // positions.
        sonuc << s.split(QLatin1Char('\t'));
    }
    return sonuc;
}

namespace {

// Decides between province and district wording for both the place line and the letterhead, so the
// two agree.
bool valilikMi(const QString& il, const QString& ilce)
{
    return IlIlceYazisiHesapla(il, ilce).makam == QStringLiteral("VALİLİĞİ");
}

} // namespace

// With a governor's office the province stands alone; otherwise "Gemlik" and "Bursa" give
// "Gemlik/Bursa".
QString StajYerSatiri(const QString& il, const QString& ilce)
{
    return valilikMi(il, ilce) ? il : ilce.trimmed() + QLatin1Char('/') + il;
}

QString StajAntetMetni(const QString& il, const QString& ilce, const QString& okul)
{
    // The district office is spelt as the school's printed letters have it.
    const QString makam = valilikMi(il, ilce) ? il + QStringLiteral(" VALİLİĞİ")
                                              : ilce.trimmed() + QStringLiteral(" KAMAKAMLIĞI");
    return QStringLiteral("T.C.") + kSatirSonu + makam + kSatirSonu + okul + kSatirSonu;
}

QString VeliDilekcesiMetni(const StajMektubuOgrencisi& o, const StajMektubuGirdileri& g)
{
    // Avoids printing the word twice: "Makine" gets " Alanı " added, while "Makine Alanı" already
    // ends with it and gets only a space. Upper-casing by Turkish rules lets the test ignore the
    // case of the stored text.
    const bool alanli = TurkceBuyukHarf(o.alanDal).endsWith(QStringLiteral("ALANI"));
    return kOnBosluk + QStringLiteral("Velisi bulunduğum ") + o.sinif + QStringLiteral(" Sınıfı ") +
           o.alanDal + (alanli ? QStringLiteral(" ") : QStringLiteral(" Alanı ")) + o.numara +
           QStringLiteral(" Numaralı ") + o.adSoyad +
           QStringLiteral(" adlı öğrencinizin yapmaya mecbur olduğu ") + g.gun +
           QStringLiteral(" günlük çalışmasını, ") +
           QStringLiteral("aşağıda gösterilen ve idarenizce uygun görülen yerde yapmasına izin "
                          "veriyorum.") +
           kSatirSonu + kOnBosluk + QStringLiteral("Durumu saygılarımla arzederim.");
}

QString OkulMektubuMetni(const StajMektubuOgrencisi& o, const StajMektubuGirdileri& g)
{
    // The start date decides alone: if it is blank, both dates become dotted blanks and the end
    // date is not used.
    const QString tarihler = g.baslama.trimmed().isEmpty()
                                 ? QStringLiteral("....................-") + QString(20, u'.')
                                 : g.baslama + QStringLiteral(" - ") + g.bitis;
    return kOnBosluk + QStringLiteral("Okulumuz öğrencilerinden ") + o.adSoyad +
           QStringLiteral(" mesleğindeki kabiliyeti,görgüsü ve becerisi ile ") +
           QStringLiteral("tecrübesinin artırılması için kurumunuzda aşağıda belirtilen "
                          "tarihlerde staj yapması uygun görülmüştür.") +
           kSatirSonu + kOnBosluk +
           QStringLiteral("Öğrencinin günlük çalışma süresi günde '8' saat olarak kurumumuzda "
                          "ayarlanacak;çalışmaları,mesleğindeki ") +
           QStringLiteral("işlerde devam edecektir. Ayrıca kurumunuzun/işletmenizin kurallarına "
                          "uyması ve sendikal faaliyetlere katılmaması gerekir.") +
           kSatirSonu + kOnBosluk +
           QStringLiteral("Öğrenci gece vardiyasi çalışmalarına katılmayacaktır.Bu konuda "
                          "gösterilen ilgi ve yardıma teşekkürlerimizi sunar; öğrencimizi "
                          "kontrole gelecek ") +
           QStringLiteral("görevli öğretmenlere zamanında kanaatlerinizi bildirmenizi rica "
                          "ederim.") +
           kSatirSonu + kSatirSonu + QStringLiteral("Staj yapacağı tarihler : ") + tarihler;
}

QString IsyeriOnayMetni(const StajMektubuOgrencisi& o)
{
    // The entry date is empty when the stored one was not a full eight characters; the workplace
    // then gets a dotted space to write it in.
    if (o.iseGiris.isEmpty())
        return kOnBosluk +
               QStringLiteral("Yukarıda bilgileri bulunan öğrencinizin .......................... "
                              "tarihinde kurumumuzda/işletmemizde işe başladığını bildiririz.");
    return kOnBosluk + QStringLiteral("Yukarıda yazılı öğrencinizin  ") + o.iseGiris +
           QStringLiteral("  tarihinde kurumumuzda/işletmemizde işe başladığını bildiririz.");
}

} // namespace nuvri
