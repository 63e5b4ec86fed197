/*
 * Keeps the job-notification constants in the Sabit table of SABIT.MDB, where each value is a text
 * under a fixed row number, and holds the code lists that some of them point into.
 * SabitVeritabaniHazirla first makes sure the file exists, copying it from a template if needed,
 * and SabitVeritabaniAc then opens it. SabitleriOku turns the rows into one IsBildirimSabitleri;
 * SabitleriKaydet writes one back in a single transaction, after the caller has asked
 * SabitKayitEngeli. Reading, kayitDegerleri and kSatirlar share the row numbers, so a new constant
 * has to be added to all three.
 */
#include "jobnotice/eski/IsBildirimSabitleri.h"

#include "core/schema/Templates.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace nuvri::eski {

namespace {

// Document types: the code is the number of the document; positions 0 and 6 both give 7.
const QList<KodSatiri> kBelgeTurleri = {
    {0, QStringLiteral("7"), QString()},
    {1, QStringLiteral("1"),
     QStringLiteral("1 NOLU BELGE: HİZMET AKDİ İLE TÜM SİGORTA KOLLARINA TABİ ÇALIŞANLAR (YABANCI "
                    "UYRUKLU SİGORTALILAR DAHİL)")},
    {2, QStringLiteral("2"),
     QStringLiteral("2 NOLU BELGE: SOSYAL GÜVENLİK DESTEK PRİMİNE TABİ ÇALIŞANLAR")},
    {3, QStringLiteral("4"),
     QStringLiteral("4 NOLU BELGE: Yer Altında Sürekli Çalışanlar (Maden işyerlerinde 1/10/2008 "
                    "öncesi çalışması olanlar için)")},
    {4, QStringLiteral("5"),
     QStringLiteral("5 NOLU BELGE: Yer Altında Gruplu Çalışanlar (Maden işyerlerinde 1/10/2008 "
                    "öncesi çalışması olanlar için)")},
    {5, QStringLiteral("6"),
     QStringLiteral("6 NOLU BELGE: Yer Üstü Gruplu Çalışanlar (Maden işyerlerinde 1/10/2008 öncesi "
                    "çalışması olanlar için)")},
    {6, QStringLiteral("7"),
     QStringLiteral("7 NOLU BELGE: Nuvri SAYILI KANUNDA BELİRTİLEN ADAY ÇIRAK, ÇIRAK VE MESLEKİ "
                    "İŞLETMELERDE EĞİTİM GÖREN ÖĞRENCİLER")},
    {7, QStringLiteral("12"), QStringLiteral("12 NOLU BELGE: GEÇİCİ 20. MADDEYE TABİ OLANLAR")},
    {8, QStringLiteral("13"),
     QStringLiteral(
         "13 NOLU BELGE: TÜM SİGORTA KOLLARINA TABİ OLUP İŞSİZLİK SİGORTASI PRİMİ KESİLMEYENLER")},
    {9, QStringLiteral("14"), QStringLiteral("14 NOLU BELGE: LİBYA'DA ÇALIŞANLAR")},
    {10, QStringLiteral("19"),
     QStringLiteral("19 NOLU BELGE: CEZA İNFAZ KURUMLARI İLE TUTUKEVLERİ BÜNYESİNDE OLUŞTURULAN "
                    "TESİS ATÖLYE VE BENZERİ ÜNİTELERDE ÇALIŞTIRILAN HÜKÜMLÜ VE TUTUKLULAR")},
    {11, QStringLiteral("20"),
     QStringLiteral("20 NOLU BELGE: İSTİSNA AKDİNE İSTİNADEN ALMANYA'YA GÖTÜRÜLEN TÜRK İŞÇİLER")},
    {12, QStringLiteral("21"),
     QStringLiteral("21 NOLU BELGE: TÜRK İŞVERENLER TARAFINDAN SOSYAL GÜVENLİK SÖZLEŞMESİ "
                    "İMZALANMAMIŞ ÜLKELERE GÖTÜRÜLEREK ÇALIŞTIRILAN TÜRK İŞÇİLERİ")},
    {13, QStringLiteral("22"),
     QStringLiteral("22 NOLU BELGE: MESLEK LİSELERİNDE OKUMAKTA İKEN VEYA YÜKSEK ÖĞRENİMLERİ "
                    "SIRASINDA ZORUNLU STAJA TABİ TUTULAN ÖĞRENCİLER")},
    {14, QStringLiteral("23"),
     QStringLiteral("23 NOLU BELGE: HARP MALÜLLERİ İLE 3713 VE 2330 SAYILI KANUNLARA GÖRE VAZİFE "
                    "MALÜLLÜĞÜ AYLIĞI ALANLARDAN KISA VADELİ SİGORTA KOLLARINA TABİ OLANLAR")},
    {15, QStringLiteral("24"),
     QStringLiteral(
         "24 NOLU BELGE: HARP MALÜLLERİ İLE 3713 VE 2330 SAYILI KANUNLARA GÖRE VAZİFE MALÜLLÜĞÜ "
         "AYLIĞI ALANLARDAN KISA VE UZUN VADELİ SİGORTA KOLLARINA TABİ OLANLAR")},
    {16, QStringLiteral("25"),
     QStringLiteral(
         "25 NOLU BELGE: TÜRKİYE İŞ KURUMU TARAFINDAN DÜZENLENEN EĞİTİMLERE KATILAN KURSİYERLER")},
    {17, QStringLiteral("28"),
     QStringLiteral("28 NOLU BELGE: 4046 SAYILI KANUNUN 21 İNCİ MADDESİ KAPSAMINDA İŞ KAYBI "
                    "TAZMİNATI ALANLAR")},
    {18, QStringLiteral("29"),
     QStringLiteral("29 NOLU BELGE: TÜM SİGORTA KOLLARINA TABİ ÇALIŞIP 60 GÜN FİİLİ HİZMET SÜRESİ "
                    "ZAMMINA TABİ ÇALIŞANLAR")},
    {19, QStringLiteral("30"),
     QStringLiteral("30 NOLU BELGE: İŞSİZLİK SİGORTASI HARİÇ 60 GÜN FİİLİ HİZMET SÜRESİ ZAMMINA "
                    "TABİ ÇALIŞANLAR")},
    {20, QStringLiteral("31"),
     QStringLiteral("31 NOLU BELGE: HARP MALÜLLERİ İLE 3713 VE 2330 SAYILI KANUNLARA GÖRE VAZİFE "
                    "MALÜLLÜĞÜ AYLIĞI ALANLARDAN KISA VE UZUN VADELİ SİGORTA KOLLARINA TABİ OLUP "
                    "60 GÜN FİİLİ HİZMET SÜRESİ ZAMMINA TABİ ÇALIŞANLAR")},
    {21, QStringLiteral("32"),
     QStringLiteral("32 NOLU BELGE: TÜM SİGORTA KOLLARINA TABİ ÇALIŞIP 90 GÜN FİİLİ HİZMET SÜRESİ "
                    "ZAMMINA TABİ ÇALIŞANLAR")},
    {22, QStringLiteral("33"),
     QStringLiteral("33 NOLU BELGE: İŞSİZLİK SİGORTASI HARİÇ 90 GÜN FİİLİ HİZMET SÜRESİ ZAMMINA "
                    "TABİ ÇALIŞANLAR")},
    {23, QStringLiteral("34"),
     QStringLiteral("34 NOLU BELGE: HARP MALÜLLERİ İLE 3713 VE 2330 SAYILI KANUNLARA GÖRE VAZİFE "
                    "MALÜLLÜĞÜ AYLIĞI ALANLARDAN KISA VE UZUN VADELİ SİGORTA KOLLARINA TABİ OLUP "
                    "90 GÜN FİİLİ HİZMET SÜRESİ ZAMMINA TABİ ÇALIŞANLAR")},
    {24, QStringLiteral("35"),
     QStringLiteral("35 NOLU BELGE: TÜM SİGORTA KOLLARINA TABİ ÇALIŞIP 180 GÜN FİİLİ HİZMET SÜRESİ "
                    "ZAMMINA TABİ ÇALIŞANLAR")},
    {25, QStringLiteral("36"),
     QStringLiteral("36 NOLU BELGE: İŞSİZLİK SİGORTASI HARİÇ 180 GÜN FİİLİ HİZMET SÜRESİ ZAMMINA "
                    "TABİ ÇALIŞANLAR")},
    {26, QStringLiteral("37"),
     QStringLiteral("37 NOLU BELGE: HARP MALÜLLERİ İLE 3713 VE 2330 SAYILI KANUNLARA GÖRE VAZİFE "
                    "MALÜLLÜĞÜ AYLIĞI ALANLARDAN KISA VE UZUN VADELİ SİGORTA KOLLARINA TABİ OLUP "
                    "180 GÜN FİİLİ HİZMET SÜRESİ ZAMMINA TABİ ÇALIŞANLAR")},
    {27, QStringLiteral("39"),
     QStringLiteral("39 NOLU BELGE: BİRLEŞİK KRALLIKTA İKAMET EDENLER VE İŞVİÇRE VATANDAŞI "
                    "OLANLARDAN UZUN VADELİ SİGORTA KOLUNUN UYGULANMASINI TALEP ETMEYENLER")},
    {28, QStringLiteral("41"),
     QStringLiteral("41 NOLU BELGE: KAMU İDARELERİNDE İŞ AKDİ ASKIDA OLANLAR")},
    {29, QStringLiteral("42"),
     QStringLiteral(
         "42 NOLU BELGE: Nuvri Sayılı Kanunda Belirtilen Aday Çırak, Çırak ve İşletmelerde Mesleki "
         "Eğitim Gören Öğrencilerden Bakmakla Yükümlü Olunmayanlar ")},
    {30, QStringLiteral("43"),
     QStringLiteral(
         "43 NOLU BELGE: Meslek Liselerinde Okumakta İken veya Yüksek Öğrenimleri Sırasında Staja "
         "Tabi Tutulan Öğrenciler İle 2547 Sayılı Kanun Uyarınca Üniversitelerde Kısmi Zamanlı "
         "Çalıştırılan Öğrencilerden Bakmakla Yükümlü Olunmayanlar")},
    {31, QStringLiteral("44"),
     QStringLiteral("44 NOLU BELGE: Türkiye İş Kurumu Tarafından Düzenlenen Eğitimlere Katılan "
                    "Kursiyerlerden Bakmakla Yükümlü Olunmayanlar")},
    {32, QStringLiteral("49"),
     QStringLiteral("49 NOLU BELGE: MESLEKİ VE TEKNİK ORTAÖĞRETİM SIRASINDA TAMAMLAYICI EĞİTİM YA "
                    "DA ALAN EĞİTİMİ GÖREN ÖĞRENCİLERDEN BAKMAKLA YÜKÜMLÜ OLUNANLAR")},
    {33, QStringLiteral("50"),
     QStringLiteral("50 NOLU BELGE: MESLEKİ VE TEKNİK ORTAÖĞRETİM SIRASINDA TAMAMLAYICI EĞİTİM YA "
                    "DA ALAN EĞİTİMİ GÖREN ÖĞRENCİLERDEN BAKMAKLA YÜKÜMLÜ OLUNMAYANLAR")},
};

// The common ending of three exit reasons, 19, 20 and 30; it closes the parenthesis each of them
// opens. It has to stay above kCikisNedenleri, because objects at namespace scope in one file are
// initialised in the order they are defined and the list copies this text while it is built.
const QString kAskiyaSonu = QStringLiteral("\"4\" nolu kod kullanılır)");

// Exit reasons: the code is the leading number as two digits; position 0 gives none.
const QList<KodSatiri> kCikisNedenleri = {
    {0, QString(), QString()},
    {1, QStringLiteral("01"), QStringLiteral("1- Deneme süreli iş sözleşmesinin işverence feshi")},
    {2, QStringLiteral("02"),
     QStringLiteral("2- Deneme süreli iş sözleşmesinin işçi tarafından feshi")},
    {3, QStringLiteral("03"),
     QStringLiteral("3- Belirsiz süreli iş sözleşmesinin işçi tarafından feshi (istifa)")},
    {4, QStringLiteral("04"),
     QStringLiteral(
         "4- Belirsiz süreli iş sözleşmesinin işveren tarafından haklı sebep bildirilmeden feshi")},
    {5, QStringLiteral("05"), QStringLiteral("5- Belirli süreli iş sözleşmesinin sona ermesi")},
    {6, QStringLiteral("08"),
     QStringLiteral("8- Emeklilik (yaşlılık) veye toptan ödeme nedeniyle")},
    {7, QStringLiteral("09"), QStringLiteral("9- Malulen emeklilik nedeniyle")},
    {8, QStringLiteral("10"), QStringLiteral("10- Ölüm")},
    {9, QStringLiteral("11"), QStringLiteral("11- İş kazası sonucu ölüm")},
    {10, QStringLiteral("12"), QStringLiteral("12- Askerlik")},
    {11, QStringLiteral("13"), QStringLiteral("13- Kadın işçinin evlenmesi")},
    {12, QStringLiteral("14"),
     QStringLiteral("14- Emeklilik için yaş dışında diğer şartların tamamlanması")},
    {13, QStringLiteral("15"), QStringLiteral("15- Toplu işçi çıkarma")},
    {14, QStringLiteral("16"),
     QStringLiteral(
         "16- Sözleşme sona ermeden sigortalının aynı işverene ait diğer işyerine nakli")},
    {15, QStringLiteral("17"), QStringLiteral("17- İşyerinin kapanması")},
    {16, QStringLiteral("18"), QStringLiteral("18- İşin sona ermesi")},
    {17, QStringLiteral("19"),
     QStringLiteral("19- Mevsim bitimi (İş akdinin askıya alınması halinde kullanılır.Tekrar "
                    "başlatılmayacaksa ") +
         kAskiyaSonu},
    {18, QStringLiteral("20"),
     QStringLiteral("20- Kampanya bitimi (İş akdinin askıya alınması halinde kullanılır. Tekrar "
                    "başlatılmayacaksa ") +
         kAskiyaSonu},
    {19, QStringLiteral("21"), QStringLiteral("21- Statü değişikliği")},
    {20, QStringLiteral("22"), QStringLiteral("22- Diğer nedenler")},
    {21, QStringLiteral("23"), QStringLiteral("23- İşçi tarafından zorunlu nedenle fesih")},
    {22, QStringLiteral("24"), QStringLiteral("24- İşçi tarafından sağlık nedeniyle fesih")},
    {23, QStringLiteral("25"),
     QStringLiteral("25- İşçi tarafından işverenin ahlak ve iyiniyet kurallarına aykırı davranışı "
                    "nedeni ile fesih")},
    {24, QStringLiteral("26"), QStringLiteral("26- Disiplin kurulu kararı ile fesih")},
    {25, QStringLiteral("27"),
     QStringLiteral("27- İşveren tarafından zorunlu nedenlerle ve tutukluluk nedeniyle fesih")},
    {26, QStringLiteral("28"), QStringLiteral("28- İşveren tarafından sağlık nedeni ile fesih")},
    {27, QStringLiteral("29"),
     QStringLiteral("29- İşveren tarafından işçinin ahlak ve iyiniyet kurallarına aykırı davranışı "
                    "nedeni ile fesih")},
    {28, QStringLiteral("30"),
     QStringLiteral("30- Vize süresinin bitimi ( İş akdinin askıya alınması halinde kullan Tekrar "
                    "başlatılmayacaksa ") +
         kAskiyaSonu},
    {29, QStringLiteral("31"),
     QStringLiteral("31- Borçlar Kanunu, Sendikalar Kanunu, Grev ve Lokavt Kanunu kapsamında kendi "
                    "istek ve kusuru dışında fesih")},
    {30, QStringLiteral("32"),
     QStringLiteral("32- 4046 sayılı Kanunun 21. maddesine göre özelleştirme nedeni ile feshi")},
    {31, QStringLiteral("33"), QStringLiteral("33- Gazeteci tarafından sözleşmenin feshi")},
    {32, QStringLiteral("34"),
     QStringLiteral(
         "34- İşyerinin devri, işin veya işyerinin niteliğinin değişmesi nedeniyle fesih")},
};

// Missing-day reasons: the code is the leading two digits; position 0 gives "07".
const QList<KodSatiri> kEksikGunNedenleri = {
    {0, QStringLiteral("07"), QString()},
    {1, QStringLiteral("01"), QStringLiteral("01-İstirahat")},
    {2, QStringLiteral("02"), QStringLiteral("02-Ücretsiz/aylıksız izin")},
    {3, QStringLiteral("03"), QStringLiteral("03-Disiplin cezası")},
    {4, QStringLiteral("04"), QStringLiteral("04-Gözaltına alınma")},
    {5, QStringLiteral("05"), QStringLiteral("05-Tutukluluk")},
    {6, QStringLiteral("06"), QStringLiteral("06-Kısmi istihdam")},
    {7, QStringLiteral("07"), QStringLiteral("07-Puantaj kayıtları")},
    {8, QStringLiteral("08"), QStringLiteral("08-Grev")},
    {9, QStringLiteral("09"), QStringLiteral("09-Lokavt")},
    {10, QStringLiteral("10"), QStringLiteral("10-Genel hayatı etkileyen olaylar")},
    {11, QStringLiteral("11"), QStringLiteral("11-Doğal afet")},
    {12, QStringLiteral("12"), QStringLiteral("12-Birden fazla")},
    {13, QStringLiteral("14"), QStringLiteral("14-Diğer")},
    {14, QStringLiteral("15"), QStringLiteral("15-Devamsızlık")},
    {15, QStringLiteral("16"), QStringLiteral("16-Fesih tarihinde çalışmamış")},
    {16, QStringLiteral("17"), QStringLiteral("17-Ev hizmetlerinde 30 günden az çalışma")},
    {17, QStringLiteral("18"), QStringLiteral("18-Kısa çalışma ödeneği")},
};

// Insurance types: positions 0 and 2 both give 7.
const QList<KodSatiri> kSigortaTurleri = {
    {0, QStringLiteral("7"), QString()},
    {1, QStringLiteral("0"), QStringLiteral("0 - Tüm Sigorta Kolları (zorunlu)")},
    {2, QStringLiteral("7"), QStringLiteral("7 - Çırak")},
    {3, QStringLiteral("8"), QStringLiteral("8 - Sosyal Güvenlik Destek Primi")},
    {4, QStringLiteral("12"), QStringLiteral("12 - U.Söz.Olmayan Yab.Uyrk.Sigortalı")},
    {5, QStringLiteral("14"), QStringLiteral("14 - Cezaevi Çalışanları")},
    {6, QStringLiteral("15"), QStringLiteral("15 - Usta Öğrt. ve Sözleşmeli Öğrt.")},
    {7, QStringLiteral("16"), QStringLiteral("16 - İşkur Kursiyerleri")},
    {8, QStringLiteral("17"), QStringLiteral("17 - İş Kaybı Tazminatı Alanlar")},
    {9, QStringLiteral("18"), QStringLiteral("18 - Yök Kısmi Isdihdam")},
    {10, QStringLiteral("19"), QStringLiteral("19 - Stajyer")},
};

// The constants in the order of the save, with the description written beside each value.
struct SabitSatiri {
    // The row's key, matched against the Kodu column when reading and saving.
    int kodu;
    const char* aciklama;
};

// The table decides which rows a save writes, while kayitDegerleri supplies their values. A number
// listed here but absent there would be saved with an empty value, and a number present only there
// would never be written. Row 201 is the exception that SabitleriKaydet treats on its own.
const SabitSatiri kSatirlar[] = {
    {201, "Mesleki Eğitim Programı"},
    {51, "Adres Bilgilerinin Sabitlerden Doldur."},
    {52, "Bulvar"},
    {53, "Bulvar İşareti"},
    {54, "Cadde"},
    {55, "Cadde İşareti"},
    {56, "Sokak"},
    {57, "Sokak İşareti"},
    {58, "Mahalle/Semt"},
    {59, "Mahalle/Semt İşareti"},
    {60, "Dış Kapı"},
    {61, "Dış Kapı İşareti"},
    {62, "İç Kapı"},
    {63, "İç Kapı İşareti"},
    {64, "Köy"},
    {65, "Köy İşareti"},
    {24, "İl İşareti"},
    {25, "İlçe İşareti"},
    {2, "Adres İçin Varsayılan İl Kodu"},
    {3, "Adres İçin Varsayılan İl Adı"},
    {5, "Adres İçin Varsayılan İlçe Adı"},
    {66, "Posta Kodu"},
    {67, "Posta Kodu İşareti"},
    {68, "E-Posta"},
    {69, "E-Posta İşareti"},
    {70, "Ev Telefonu Kodu"},
    {71, "Ev Telefonu"},
    {72, "Ev Telefonu İşareti"},
    {73, "Cep Telefonu Kodu"},
    {74, "Cep Telefonu"},
    {75, "Cep Telefonu İşareti"},
    {7, "Görevi Olarak Yazılacak Bilgi"},
    {99, "Sigortali Meslek Adi"},
    {9,
     "İşe Giriş Bildirgesi Adres Bilgileri Ekranından Onay Öncesi Ekrana Otomatik Devam Edilsin."},
    {10, "İşe Giriş Bildirgesi Onay Öncesi Ekranında Otomatik Onaylama Yapılsın."},
    {11, "Sektör Bilgisi"},
    {304, "Sigorta Türü"},
    {301, "Belge Türü"},
    {302, "Çıkış Nedeni"},
    {303, "Eksik Gün Nedeni"},
    {305, "Turizm Meslek"},
    {401, "Önceki Ay Bilgileri Doldurulsun"},
};

// The text rows of the address parts; each part's flag row follows its text row.
constexpr int kAdresIlkSatir = 52;

// VB's Val of a stored text: an optional sign and the leading digits; 0 when there are none.
qint64 sayiDegeri(const QString& metin)
{
    // Trimming first lets a sign or digit be found behind leading spaces. The text " -12a" gives
    // -12, and "a12" gives 0.
    const QString m = metin.trimmed();
    qsizetype i = 0;
    bool eksi = false;
    if (i < m.size() && (m.at(i) == u'-' || m.at(i) == u'+')) {
        eksi = m.at(i) == u'-';
        ++i;
    }
    // The limit on deger stops the loop after nine digits when the first is not zero, so a long
    // text cannot overflow: "123456789012" gives 123456789. Callers narrow the value further.
    qint64 deger = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // number; the test against 128 leaves only the ASCII ones.
    for (; i < m.size() && m.at(i).isDigit() && m.at(i).unicode() < 128 && deger < 100000000; ++i)
        deger = deger * 10 + (m.at(i).unicode() - '0');
    return eksi ? -deger : deger;
}

// A copy of the whole Sabit table in memory, taken by one query in the constructor. The lookups
// afterwards touch no database and cannot fail, so an error can only come from the construction,
// as the exception of db.rows.
class Okuyucu {
public:
    explicit Okuyucu(db::Database& db)
    {
        // A null value is kept as an empty text, which still counts as a present row for var(). If
        // a number occurs twice, the row read last wins, because insert replaces the earlier
        // entry.
        for (const QVariantList& s : db.rows(QStringLiteral("SELECT Kodu, Deger FROM Sabit")))
            m_satirlar.insert(s.at(0).toInt(),
                              s.at(1).isNull() ? QString() : s.at(1).toString().trimmed());
    }
    // Tells a missing row from an empty one, which metin cannot do: it gives an empty text for
    // both.
    bool var(int kodu) const { return m_satirlar.contains(kodu); }
    QString metin(int kodu) const { return m_satirlar.value(kodu); }
    // Only 0 and 1 are flags; anything else reads as a missing row.
    bool isaret(int kodu) const { return var(kodu) && sayiDegeri(metin(kodu)) == 1; }
    // Brings the value into the range -100000 to 100000, so "250000" reads as 100000. A missing,
    // empty or non-numeric row gives 0. Whether the number fits its list is not checked here; that
    // is left to whoever uses it.
    int sayi(int kodu) const
    {
        const qint64 d = sayiDegeri(metin(kodu));
        return d > 100000 ? 100000 : d < -100000 ? -100000 : static_cast<int>(d);
    }

private:
    // The trimmed values by row number.
    QHash<int, QString> m_satirlar;
};

// The stored form of a flag, and the counterpart of Okuyucu::isaret, which takes 1 as set.
QString isaretMetni(bool isaret)
{
    return isaret ? QStringLiteral("1") : QStringLiteral("0");
}

// Turns the struct into the texts to be stored, by row number. It normalises as it goes, so values
// that did not come from the dialog are also trimmed and have their province code and sector
// brought into range.
QHash<int, QString> kayitDegerleri(const IsBildirimSabitleri& s)
{
    QHash<int, QString> d;
    d.insert(51, isaretMetni(s.hazirDoldur));
    // Each address part owns two neighbouring rows, text then flag. Part 0 uses 52 and 53; part 6
    // uses 52 + 2 * 6 = 64 and 65. The same arithmetic is used in SabitleriOku, so the numbers
    // must stay without gaps and in the order of the parts.
    for (int p = 0; p < kAdresParcaSayisi; ++p) {
        d.insert(kAdresIlkSatir + 2 * p, s.adres[p].deger.trimmed());
        d.insert(kAdresIlkSatir + 2 * p + 1, isaretMetni(s.adres[p].isaret));
    }
    d.insert(24, isaretMetni(s.ilIsareti));
    d.insert(25, isaretMetni(s.ilceIsareti));
    // No province is stored as 0 with an empty name. Writing both rows together keeps a former
    // province's name from staying behind in row 3 once the code is cleared.
    d.insert(2, QString::number(s.ilKodu > 0 ? s.ilKodu : 0));
    d.insert(3, s.ilKodu > 0 ? s.ilAdi.trimmed() : QString());
    d.insert(5, s.ilce.trimmed());
    d.insert(70, s.evTelKodu.trimmed());
    d.insert(71, s.evTel.trimmed());
    d.insert(72, isaretMetni(s.evTelIsareti));
    d.insert(73, s.cepTelKodu.trimmed());
    d.insert(74, s.cepTel.trimmed());
    d.insert(75, isaretMetni(s.cepTelIsareti));
    d.insert(7, s.gorev.trimmed());
    d.insert(99, s.meslek.trimmed());
    d.insert(9, isaretMetni(s.adresDevam));
    d.insert(10, isaretMetni(s.otoOnay));
    // A sector outside 0 to 4 is stored as 0, the choice that leaves the field blank.
    d.insert(11, QString::number(s.sektor >= 0 && s.sektor <= 4 ? s.sektor : 0));
    // These four rows hold the position in the list, not the code. Document type 13, for example,
    // is stored as "13" and stands for code "22". Inserting or moving rows in the lists would
    // therefore change the meaning of constants already saved; new rows can only go at the end.
    d.insert(304, QString::number(s.sigortaTuru));
    d.insert(301, QString::number(s.belgeTuru));
    d.insert(302, QString::number(s.cikisNedeni));
    d.insert(303, QString::number(s.eksikGunNedeni));
    d.insert(305, isaretMetni(s.turizm));
    d.insert(401, isaretMetni(s.oncekiAy));
    return d;
}

} // namespace

// Gives the rows of one list, blank choice first. The reference is to a constant list that lives
// as long as the program, so callers may keep it and need not copy.
const QList<KodSatiri>& KodListesiSatirlari(KodListesi liste)
{
    switch (liste) {
    case KodListesi::BelgeTuru:
        return kBelgeTurleri;
    case KodListesi::CikisNedeni:
        return kCikisNedenleri;
    case KodListesi::EksikGunNedeni:
        return kEksikGunNedenleri;
    // Leaves the switch for the return below it, which gives the function a result on each path; a
    // value outside the enumeration would also get the insurance types.
    case KodListesi::SigortaTuru:
        break;
    }
    return kSigortaTurleri;
}

// Turns a stored position into the code for it: missing-day position 13 gives "14", since that
// list has no code 13, and exit reason 6 gives "08". The position is used as the index, so the
// rows must stay in the order of the numbers they begin with.
QString KodListesiKodu(KodListesi liste, int konum)
{
    const QList<KodSatiri>& satirlar = KodListesiSatirlari(liste);
    // Stored positions may be out of range, since reading does not check them against the lists.
    // Such a position gives an empty code, the same result as exit reason 0, so a caller cannot
    // tell the two apart.
    if (konum < 0 || konum >= satirlar.size())
        return QString();
    return satirlar.at(konum).kod;
}

// Reads the complete set; the fields are assigned whether or not their row exists. A missing row
// gives an empty text, a cleared flag or 0, except for the occupation, which gets its default. A
// database error passes to the caller as db::Error.
IsBildirimSabitleri SabitleriOku(db::Database& db)
{
    const Okuyucu o(db);
    IsBildirimSabitleri s;
    s.hazirDoldur = o.isaret(51);
    for (int p = 0; p < kAdresParcaSayisi; ++p) {
        s.adres[p].deger = o.metin(kAdresIlkSatir + 2 * p);
        s.adres[p].isaret = o.isaret(kAdresIlkSatir + 2 * p + 1);
    }
    // A negative code becomes 0, which means no province in the rest of the code.
    s.ilKodu = std::max(o.sayi(2), 0);
    s.ilAdi = o.metin(3);
    s.ilIsareti = o.isaret(24);
    s.ilce = o.metin(5);
    s.ilceIsareti = o.isaret(25);
    s.evTelKodu = o.metin(70);
    s.evTel = o.metin(71);
    s.evTelIsareti = o.isaret(72);
    s.cepTelKodu = o.metin(73);
    s.cepTel = o.metin(74);
    s.cepTelIsareti = o.isaret(75);
    s.gorev = o.metin(7);
    // An empty occupation is replaced by the default on reading, not on saving. Clearing the box
    // and saving stores an empty text, and the default appears again at the next load.
    s.meslek = o.metin(99);
    if (s.meslek.isEmpty())
        s.meslek = kVarsayilanMeslek;
    s.adresDevam = o.isaret(9);
    s.otoOnay = o.isaret(10);
    // Unlike the list positions below, the sector is checked here; 7 or -1 becomes 0. The dialog
    // uses it as a button id.
    const int sektor = o.sayi(11);
    s.sektor = sektor >= 1 && sektor <= 4 ? sektor : 0;
    // Positions are passed on as stored, within the limits of Okuyucu::sayi. The dialog's
    // listeKonumu and KodListesiKodu each deal with a position their list does not have.
    s.sigortaTuru = o.sayi(304);
    s.belgeTuru = o.sayi(301);
    s.cikisNedeni = o.sayi(302);
    s.eksikGunNedeni = o.sayi(303);
    s.turizm = o.isaret(305);
    s.oncekiAy = o.isaret(401);
    return s;
}

// Gives the reason why a set may not be saved, or an empty text when it may. Only province and
// district are checked; the other address parts may be flagged and empty. When both fail, the
// province is reported first and the district only at the next attempt.
QString SabitKayitEngeli(const IsBildirimSabitleri& s)
{
    // Without this main flag the single flags are not examined: a ticked province flag with code 0
    // passes when hazirDoldur is off and is refused when it is on.
    if (!s.hazirDoldur)
        return QString();
    if (s.ilIsareti && s.ilKodu <= 0)
        return QStringLiteral(
            "'İl Bilgisi İçin, Burada Yazılanlar Kabul Edilsin.'\n"
            "İşaretli Olmasına Rağmen İl Seçimi Yapılmamış.\n\nKayıt İşlemi Yapılamadı.");
    if (s.ilceIsareti && s.ilce.trimmed().isEmpty())
        return QStringLiteral(
            "'İlçe Bilgisi İçin, Burada Yazılanlar Kabul Edilsin.'\n"
            "İşaretli Olmasına Rağmen İlçe Bilgisi Yazılmamış.\n\nKayıt İşlemi Yapılamadı.");
    return QString();
}

// Writes the whole set, changed or not. It does not check the set itself, so SabitKayitEngeli has
// to be asked before. An error leaves the function as an exception and the commit at the end is
// not reached.
void SabitleriKaydet(db::Database& db, const IsBildirimSabitleri& s)
{
    // The texts are worked out before the transaction begins, so it spans only the database work.
    const QHash<int, QString> degerler = kayitDegerleri(s);
    db::Transaction t(db);
    for (const SabitSatiri& satir : kSatirlar) {
        const QString aciklama = QString::fromUtf8(satir.aciklama);
        // kayitDegerleri has no entry for 201. Without this branch the row would get an empty
        // value and lose the one it holds.
        if (satir.kodu == 201) {
            // The program-type row keeps its description only.
            if (db.execute(QStringLiteral("UPDATE Sabit SET Aciklama = ? WHERE Kodu = ?"),
                           {aciklama, satir.kodu}) == 0)
                db.execute(QStringLiteral("INSERT INTO Sabit (Kodu, Aciklama) VALUES (?, ?)"),
                           {satir.kodu, aciklama});
            continue;
        }
        const QString deger = degerler.value(satir.kodu);
        // An update that touches no row means the number is not in the table yet, and it is
        // inserted instead. This lets a database that lacks some of the rows gain them at its
        // first save. If a number occurs twice, the update gives all its rows the same value.
        if (db.execute(QStringLiteral("UPDATE Sabit SET Deger = ?, Aciklama = ? WHERE Kodu = ?"),
                       {deger, aciklama, satir.kodu}) == 0)
            db.execute(QStringLiteral("INSERT INTO Sabit (Kodu, Deger, Aciklama) VALUES (?, ?, ?)"),
                       {satir.kodu, deger, aciklama});
    }
    // Reached only when each row was written, so the constants change together or not at all.
    t.commit();
}

// The row numbers in the order of the save, 201 included. They are taken from kSatirlar, so a row
// added there appears here by itself.
const QList<int>& SabitNumaralari()
{
    // Built at the first call and kept, which makes the returned reference valid for the rest of
    // the run.
    static const QList<int> numaralar = [] {
        QList<int> n;
        for (const SabitSatiri& s : kSatirlar)
            n << s.kodu;
        return n;
    }();
    return numaralar;
}

// The database sits in the data folder, while its template belongs to the program folder. The path
// is worked out again on each call, so nothing here holds on to an earlier folder.
QString SabitVeritabaniYolu()
{
    return DosyaYoluHarfDuyarsiz(VeriKlasoru(), QStringLiteral("SABIT.MDB"));
}

// The template is looked for in the Mdx folder under the program's own; the file need not exist,
// and SabitVeritabaniHazirla tests for it.
QString SabitSablonYolu()
{
    return DosyaYoluHarfDuyarsiz(QDir(oturum().gProgramYolu).filePath(QStringLiteral("Mdx")),
                                 QStringLiteral("SABIT.MDX"));
}

// Returns true when the database file is there at the end. An existing file is accepted without
// being opened, so damage to it shows up only in SabitVeritabaniAc or the first query. On failure
// the message goes into hata, which may be null; on success hata is left untouched.
bool SabitVeritabaniHazirla(QString* hata)
{
    const QString yol = SabitVeritabaniYolu();
    if (QFileInfo::exists(yol))
        return true;
    const QString eksik =
        QDir::toNativeSeparators(oturum().gProgramYolu) +
        QStringLiteral("\\Mdx\\SABIT.MDX Dosyası Bulunamadı!\nProgram Devam Edemiyor.\n"
                       "Tekrar Kuruluş Yapmanız Gerekmektedir.");
    // Not constant, because a template that is missing is created below and its path then takes
    // the place of this one.
    QString sablon = SabitSablonYolu();
    if (!QFileInfo::exists(sablon)) {
        // Creating the template is the second choice, tried only when the installed one is absent.
        // If that fails too, the database error is dropped and the clerk gets the text that asks
        // for a new installation.
        try {
            sablon = schema::SabitSablonuOlustur(oturum().gProgramYolu);
        } catch (const db::Error&) {
            if (hata)
                *hata = eksik;
            return false;
        }
    }
    // The copy is made under a temporary name and moved into place whole. A new database: the
    // folder's mode, not the template's.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    if (!db::copyFile(sablon, yol, yol).isEmpty()) {
        // copyFile reports success by an empty result. After a failed copy the file is looked for
        // once more: if it has appeared since the first test, for instance through a second
        // running program, the goal is reached and the error no longer matters.
        if (QFileInfo::exists(yol))
            return true;
        if (hata)
            *hata = QStringLiteral("Sabit bilgiler veritabanı oluşturulamadı:\n") + yol;
        return false;
    }
    return true;
}

// Opens the file for reading and writing, and the caller owns the returned connection.
// SabitVeritabaniHazirla should have succeeded before, since this function does not look for the
// file or the template. The dialog calls it inside a try block, as opening can throw db::Error.
db::Database SabitVeritabaniAc()
{
    return db::Database::open(SabitVeritabaniYolu(), db::OpenMode::ReadWrite);
}

} // namespace nuvri::eski
