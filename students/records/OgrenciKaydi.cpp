// Finding and showing a stored student.
#include "students/records/OgrenciKaydi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/OgrenciListeleri.h"

#include <QHash>
#include <QStringTokenizer>

#include <algorithm>

namespace nuvri {

namespace {

// The recordset's current row by lower-case column name.
OgrenciKayitSatiri satirAl(const db::Recordset& rs)
{
    OgrenciKayitSatiri satir;
    const QStringList adlar = rs.fieldNames();
    for (int i = 0; i < adlar.size(); ++i)
        satir.insert(adlar.at(i).toLower(), rs.field(i));
    return satir;
}

std::optional<OgrenciKayitSatiri> ilkSatir(const QString& sql, const QVariantList& parametreler)
{
    db::Recordset rs = ogrenciDb().openRecordset(sql, db::RecordsetType::Snapshot, parametreler);
    if (rs.eof())
        return std::nullopt;
    return satirAl(rs);
}

// A list position stored as a whole number (or its text); nothing when it is none.
std::optional<int> listeSirasi(const QVariant& deger, int adet)
{
    bool sayi = false;
    const int sira = deger.toString().trimmed().toInt(&sayi);
    if (!sayi || sira < 0 || sira >= adet)
        return std::nullopt;
    return sira;
}

// Loading shows every column on its own: a column the table lacks leaves its control alone.
class SatirOkuyucu {
public:
    SatirOkuyucu(const OgrenciKayitSatiri& satir, OgrenciGorunumu& g) : m_satir(satir), m_g(g) {}

    bool var(const char* sutun) const { return m_satir.contains(QString::fromLatin1(sutun).toLower()); }
    QVariant deger(const char* sutun) const { return m_satir.value(QString::fromLatin1(sutun).toLower()); }
    QString kirp(const char* sutun) const { return NullTrim(deger(sutun)); }
    bool bayrak(const char* sutun) const { return NullToZero(deger(sutun)) != 0; }

    // Runs `yaz` and marks the control loaded when the column is there.
    template <typename F>
    void oku(const char* sutun, const char* kontrol, F yaz)
    {
        if (!var(sutun))
            return;
        yaz();
        m_g.yuklenen.insert(QString::fromLatin1(kontrol));
    }

private:
    const OgrenciKayitSatiri& m_satir;
    OgrenciGorunumu& m_g;
};

// The columns a load by name leaves as they are.
const QSet<QString>& adIleYuklenmeyenler()
{
    static const QSet<QString> kontroller{
        QStringLiteral("Check_cirak"),          QStringLiteral("wmesem_ID"),
        QStringLiteral("txt_okuladi"),          QStringLiteral("CHK_SUREKLI_DEVAMSIZ"),
        QStringLiteral("CHK_ISGUVENLIGI_EGITIMI_VAR"), QStringLiteral("CHK_OZURLU"),
        QStringLiteral("TXT_IBANNO"),           QStringLiteral("wogrenci_ilksoyadi"),
        QStringLiteral("gelisim_no"),           QStringLiteral("txt_baba_soyadi"),
        QStringLiteral("txt_Baba_Cep_Telefon"), QStringLiteral("txt_anne_soyadi"),
        QStringLiteral("txt_Anne_Cep_Telefon"), QStringLiteral("txt_veli_soyadi"),
        QStringLiteral("txt_Veli_CepTelefon"),  QStringLiteral("TXT_MEZUNIYETTARIH"),
        QStringLiteral("cmb_isletmegunleri"),   QStringLiteral("TXT_VERGI_NO"),
        QStringLiteral("TXT_ISLETME_SAATLERI"), QStringLiteral("W_Ogr_Dusunceler"),
        QStringLiteral("cmb_ayrilisnedeni"),    QStringLiteral("spKoord"),
    };
    return kontroller;
}

void veliKopyala(QHash<QString, QString>& k, const char* ad, const char* soyad, const char* cep)
{
    k.insert(QStringLiteral("wogrenci_veli_adi"), k.value(QString::fromLatin1(ad)));
    k.insert(QStringLiteral("txt_veli_soyadi"), k.value(QString::fromLatin1(soyad)));
    k.insert(QStringLiteral("txt_Veli_CepTelefon"), k.value(QString::fromLatin1(cep)));
}

}  // namespace

std::optional<OgrenciKayitSatiri> OgrenciSatiriOku(const QString& numara, const QString& adi, const QString& soyadi)
{
    // The rows are found among the number index's entries (which hold the names too), far
    // narrower than the rows, and only the one shown is read whole.
    QString sql = QStringLiteral("SELECT rowid FROM OgrenciBilgisi WHERE TRIM(Ogr_Numarasi) = ?");
    QVariantList parametreler{numara.trimmed()};
    if (!adi.trimmed().isEmpty() && !soyadi.trimmed().isEmpty()) {
        // The names as typed and composed, as the save stores them ("S" and a combining
        // cedilla as "Ş"): the student just saved from pasted names is found again.
        sql += QStringLiteral(" AND TRIM(Ogr_Adi) IN (?, ?) AND TRIM(Ogr_Soyadi) IN (?, ?)");
        parametreler << adi.trimmed() << BilesikHarfler(adi.trimmed()) << soyadi.trimmed()
                     << BilesikHarfler(soyadi.trimmed());
    }
    return ilkSatir(QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE rowid IN (") + sql + QStringLiteral(") ORDER BY rowid"),
                    parametreler);
}

std::optional<OgrenciKayitSatiri> OgrenciAdlaBul(const QString& adi, const QString& soyadi)
{
    const QString a = adi.trimmed();
    const QString s = soyadi.trimmed();
    // The database matches names without regard to letter case; the record shown must carry
    // the names exactly as asked for.
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE TRIM(Ogr_Adi) = ? AND TRIM(Ogr_Soyadi) = ? "
                       "ORDER BY Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi"),
        db::RecordsetType::Snapshot, {a, s});
    for (; !rs.eof(); rs.moveNext()) {
        if (NullTrim(rs.field(QStringLiteral("Ogr_Adi"))) == a && NullTrim(rs.field(QStringLiteral("Ogr_Soyadi"))) == s)
            return satirAl(rs);
    }
    return std::nullopt;
}

OgrenciGorunumu OgrenciGorunumuHazirla(const OgrenciKayitSatiri& satir, YuklemeTuru tur, const QStringList& girdiler)
{
    OgrenciGorunumu g;
    g.tur = tur;
    OgrenciEkrani& e = g.ekran;
    SatirOkuyucu r(satir, g);

    r.oku("Ogr_Numarasi", "wogrenci_numarasi", [&] { e.numara = r.kirp("Ogr_Numarasi"); });
    r.oku("check_ktr", "Check_cirak", [&] { e.cirak = r.kirp("check_ktr") != QLatin1String("0"); });
    r.oku("Ogr_SurekliDevamsiz", "CHK_SUREKLI_DEVAMSIZ", [&] { e.surekliDevamsiz = r.bayrak("Ogr_SurekliDevamsiz"); });
    r.oku("Ogr_Isguvenligi_Egitimi_Var", "CHK_ISGUVENLIGI_EGITIMI_VAR",
          [&] { e.isGuvenligi = r.bayrak("Ogr_Isguvenligi_Egitimi_Var"); });
    r.oku("Ogr_OzurluKodu", "CHK_OZURLU", [&] { e.ozurlu = r.bayrak("Ogr_OzurluKodu"); });
    for (const OgrenciMetinAlani& a : OgrenciMetinAlanlari()) {
        const QByteArray sutun = a.sutun.toLatin1();
        const QByteArray kontrol = a.kontrol.toLatin1();
        r.oku(sutun.constData(), kontrol.constData(),
              [&] { e.kutular.insert(a.kontrol, AlanGoster(r.deger(sutun.constData()), a.gosterim)); });
    }
    r.oku("ogr_sinif", "CMB_sinifi", [&] { e.sinif = r.kirp("ogr_sinif"); });
    r.oku("ogr_bolum_adi", "CMB_ALANI", [&] { e.alan = r.kirp("ogr_bolum_adi"); });
    r.oku("ogr_dali", "CMB_DALI", [&] { e.dal = r.kirp("ogr_dali"); });
    r.oku("ogr_ssk_no", "ssk", [&] {
        const QString ssk = NullMu(r.deger("ogr_ssk_no")) ? QString() : r.deger("ogr_ssk_no").toString();
        e.ssk = {ssk.mid(0, 4), ssk.mid(4, 4), ssk.mid(8, 6)};
    });
    r.oku("Ogr_ili", "Cmbil", [&] {
        e.il = r.kirp("Ogr_ili");
        g.ilKodu = e.il.isEmpty() ? 0 : IlKodu(e.il);
    });
    r.oku("Ogr_ilce", "Cmbilce", [&] { e.ilce = r.kirp("Ogr_ilce"); });
    r.oku("Ogr_Semt", "CMB_SEMT", [&] { e.semt = r.kirp("Ogr_Semt"); });
    r.oku("ogr_ise_baslama_durumu", "opilk", [&] { e.ilkDefa = r.kirp("ogr_ise_baslama_durumu") == QStringLiteral("İ"); });
    r.oku("ogr_cinsiyeti", "wcinsiyet_kiz", [&] { e.kiz = r.kirp("ogr_cinsiyeti") != QLatin1String("E"); });

    // Birth dates: the insurance birth date when it is a date, else the civil registry's;
    // both boxes show the same.
    if (r.var("ogr_dogum_tarihi") || r.var("ogr_nufus_dogum_tarihi")) {
        QString dogum = Tarih_Noktala(NullTrim(r.deger("ogr_dogum_tarihi")));
        if (!OgrenciTarihiGecerliMi(dogum) || dogum.isEmpty())
            dogum = Tarih_Noktala(NullTrim(r.deger("ogr_nufus_dogum_tarihi")));
        e.dogumTarihi = dogum;
        e.nufusDogumTarihi = dogum;
        g.yuklenen.insert(QStringLiteral("wogrenci_dogum_tarihi"));
        g.yuklenen.insert(QStringLiteral("wogrenci_nufus_dogum_tarihi"));
    }

    // The workplace: its address and training officer come from its own row.
    r.oku("ogr_calistigi_isyerinin_adi", "Combo3", [&] {
        e.isletme = r.kirp("ogr_calistigi_isyerinin_adi");
        IsletmeBilgileriYukle(e.isletme, KartSayimi::Ogrencisiz);
        const IsletmeKarti& kart = isletmeKarti();
        g.isletmeKayitli = !kart.gIsletmeAdi.isEmpty();
        e.isletmeAdresi = g.isletmeKayitli ? kart.gIsletmeAdresi : QString();
        e.egitimSorumlusu = g.isletmeKayitli ? kart.gEgitimSorumlusu : QString();
    });

    r.oku("ogr_altbolum", "gelisim_no", [&] { e.altDal = r.kirp("ogr_altbolum"); });
    r.oku("Ogr_IsletmeGunKodu", "cmb_isletmegunleri",
          [&] { e.isletmeGunu = IsletmeGunKoduSec(girdiler, r.kirp("Ogr_IsletmeGunKodu")); });
    r.oku("Ogr_Isletme_Saatleri", "TXT_ISLETME_SAATLERI", [&] { e.isletmeSaatleri = r.kirp("Ogr_Isletme_Saatleri"); });
    r.oku("ogr_Dusunceler", "W_Ogr_Dusunceler", [&] { e.dusunceler = r.kirp("ogr_Dusunceler"); });
    r.oku("Ogr_SigortaYatmayacak", "Chk_Sigorta",
          [&] { e.sigortaYatmayacak = r.kirp("Ogr_SigortaYatmayacak") == QLatin1String("E"); });

    // Civil-registry list positions: Null selects no entry (the nationality: its first).
    const auto sira = [&](const char* sutun, const char* kontrol, int& hedef, int adet, int bosIcin) {
        if (!r.var(sutun))
            return;
        const QVariant d = r.deger(sutun);
        if (NullMu(d)) {
            hedef = bosIcin;
        } else if (const std::optional<int> s = listeSirasi(d, adet)) {
            hedef = *s;
        } else {
            return;  // a value the list cannot show leaves the combo as it was
        }
        g.yuklenen.insert(QString::fromLatin1(kontrol));
    };
    sira("ogr_nufus_cinsiyeti", "cinsiyet", e.cinsiyet, static_cast<int>(CinsiyetListesi().size()), -1);
    sira("ogr_nufus_medeni_hali", "medenihal", e.medeniHal, static_cast<int>(MedeniHalListesi().size()), -1);
    sira("ogr_nufus_kangrubu", "kangrubu", e.kanGrubu, static_cast<int>(KanGrubuListesi().size()), -1);
    sira("ogr_nufus_uyrugu", "uyruk", e.uyruk, static_cast<int>(UyrukListesi().size()), 0);
    sira("ogr_nufus_dini", "dini", e.din, static_cast<int>(DinListesi().size()), -1);

    // Separation reason: the entry with the same trimmed text; Null is the empty entry.
    if (r.var("Ogr_istenayrilis_nedeni")) {
        const QVariant d = r.deger("Ogr_istenayrilis_nedeni");
        const QString aranan = NullTrim(d);
        for (const QString& neden : AyrilisNedenleri())
            if (NullMu(d) ? neden.isEmpty() : neden.trimmed() == aranan) {
                e.ayrilisNedeni = neden;
                g.yuklenen.insert(QStringLiteral("cmb_ayrilisnedeni"));
                break;
            }
    }

    // The coordinator: several assigned teachers show as one note; otherwise the teacher of
    // the student row. A lone assigned row is left to the next save, which deletes it.
    r.oku("Ogr_Ogretmen_Adi", "CMB_OGRETMEN_ADI", [&] {
        e.ogretmenAdi = r.kirp("Ogr_Ogretmen_Adi");
        e.ogretmenSoyadi = r.kirp("Ogr_Ogretmen_Soyadi");
    });
    if (tur == YuklemeTuru::Numara) {
        const QStringList atananlar = AtananKoordinatorleriOku(e.numara);
        g.birdenFazlaKoordinator = atananlar.size() > 1;
        e.koordinator = g.birdenFazlaKoordinator
                            ? BirdenFazlaKoordinatorMetni()
                            : (e.ogretmenAdi + QLatin1Char(' ') + e.ogretmenSoyadi).trimmed();
        if (g.birdenFazlaKoordinator)
            e.atananKoordinatorler = atananlar;
        g.yuklenen.insert(QStringLiteral("spKoord"));
        g.yuklenen.insert(QStringLiteral("CMB_KOORDINATOR_OGRETMEN"));
    } else {
        r.oku("Ogr_Koordinator_Ogretmen", "CMB_KOORDINATOR_OGRETMEN",
              [&] { e.koordinator = r.kirp("Ogr_Koordinator_Ogretmen"); });
    }

    if (tur == YuklemeTuru::AdSoyad) {
        for (const QString& k : adIleYuklenmeyenler()) {
            g.yuklenen.remove(k);
            e.kutular.remove(k);
        }
        return g;
    }

    // The guardian's relation names whose fields the guardian's are.
    const QString yakinlik = TurkceBuyukHarf(e.kutu(QStringLiteral("wogrenci_veli_yakinlik")));
    if (yakinlik == QStringLiteral("ANNE") || yakinlik == QStringLiteral("BABA"))
        VeliyeAktar(e.kutular, yakinlik == QStringLiteral("ANNE"));
    VeliyiTamamla(e.kutular);
    return g;
}

std::array<QString, 3> VarsayilanSskParcalari()
{
    const KurumAyarlari& k = kurumAyarlari();
    const auto iki = [](const QString& kod) {
        bool sayi = false;
        const int n = kod.trimmed().toInt(&sayi);
        return sayi ? QString::number(n).rightJustified(2, u'0') : kod.trimmed();
    };
    return {iki(k.gIlKodu) + iki(k.gIlceKodu), oturum().gDersYili.left(4), QString()};
}

bool VeliyiTamamla(QHash<QString, QString>& k)
{
    if (!k.value(QStringLiteral("wogrenci_veli_adi")).trimmed().isEmpty())
        return false;
    if (!k.value(QStringLiteral("wogrenci_nufus_baba_adi")).trimmed().isEmpty()) {
        veliKopyala(k, "wogrenci_nufus_baba_adi", "txt_baba_soyadi", "txt_Baba_Cep_Telefon");
        return true;
    }
    if (!k.value(QStringLiteral("wogrenci_nufus_ana_adi")).trimmed().isEmpty()) {
        veliKopyala(k, "wogrenci_nufus_ana_adi", "txt_anne_soyadi", "txt_Anne_Cep_Telefon");
        return true;
    }
    return false;
}

void VeliyeAktar(QHash<QString, QString>& k, bool anne)
{
    if (anne)
        veliKopyala(k, "wogrenci_nufus_ana_adi", "txt_anne_soyadi", "txt_Anne_Cep_Telefon");
    else
        veliKopyala(k, "wogrenci_nufus_baba_adi", "txt_baba_soyadi", "txt_Baba_Cep_Telefon");
    k.insert(QStringLiteral("wogrenci_veli_yakinlik"), anne ? QStringLiteral("ANNE") : QStringLiteral("BABA"));
}

QStringList AtananKoordinatorleriOku(const QString& numara)
{
    QStringList sonuc;
    for (const QVariantList& s :
         ogrenciDb().rows(QStringLiteral("SELECT KoordAdSoy FROM TblAtananKoord WHERE TRIM(OgrNo) = ? ORDER BY rowid"),
                          {numara.trimmed()}))
        sonuc << NullTrim(s.value(0));
    return sonuc;
}

std::optional<QString> OgrenciGez(OgrenciGezinti yon, const QString& mevcutNumara)
{
    QString sql = QStringLiteral("SELECT Ogr_Numarasi FROM OgrenciBilgisi");
    QVariantList parametreler;
    switch (yon) {
    case OgrenciGezinti::Ilk:
        sql += QStringLiteral(" ORDER BY Val(Ogr_Numarasi) ASC");
        break;
    case OgrenciGezinti::Son:
        sql += QStringLiteral(" ORDER BY Val(Ogr_Numarasi) DESC");
        break;
    case OgrenciGezinti::Sonraki:
        sql += QStringLiteral(" WHERE Val(Ogr_Numarasi) > ? ORDER BY Val(Ogr_Numarasi) ASC");
        parametreler << NumaraDegeri(mevcutNumara);
        break;
    case OgrenciGezinti::Onceki:
        sql += QStringLiteral(" WHERE Val(Ogr_Numarasi) < ? ORDER BY Val(Ogr_Numarasi) DESC");
        parametreler << NumaraDegeri(mevcutNumara);
        break;
    }
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(sql + QStringLiteral(", rowid LIMIT 1"), parametreler);
    if (satirlar.empty())
        return std::nullopt;
    return NullTrim(satirlar.front().value(0));
}

namespace {

// A plain number: ASCII without control characters or small letters. It is compared without its
// outer blanks.
bool sadeNumara(QStringView ham)
{
    return std::all_of(ham.cbegin(), ham.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 32 && u < 128 && !(u >= u'a' && u <= u'z');
    });
}

// Any other number as the check compares it: the characters below 32 dropped, trimmed, in
// Turkish capitals.
QString temizNumara(const QString& ham)
{
    QString numara;
    for (const QChar c : ham)
        if (c.unicode() >= 32)
            numara += c;
    return TurkceBuyukHarf(numara.trimmed());
}

} // namespace

namespace {

// Every stored number, read as the layer reads each one alone, or nothing when they cannot be
// read in one piece exactly so: all of them joined by the engine with a separator that no
// number may hold, and split again. That holds when the column is a text column, every number
// is stored as text, no number holds the separator (the pieces then match the numbers one for
// one) and the joined text decodes without a replacement character (so each piece decoded as
// it would alone).
std::optional<std::pair<QString, qsizetype>> numaralarBirArada(db::Database& vt)
{
    const std::optional<db::FieldDef> alan = vt.field(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_Numarasi"));
    if (!alan || (alan->type != db::FieldType::Text && alan->type != db::FieldType::Memo))
        return std::nullopt;
    const auto satirlar =
        vt.rows(QStringLiteral("SELECT COUNT(Ogr_Numarasi), SUM(typeof(Ogr_Numarasi) = 'text'), "
                               "group_concat(Ogr_Numarasi, char(31)) FROM OgrenciBilgisi"));
    if (satirlar.empty())
        return std::nullopt;
    const QVariantList& s = satirlar.front();
    const qsizetype adet = s.value(0).toLongLong();
    if (adet == 0)
        return std::pair<QString, qsizetype>{QString(), 0};
    if (s.value(1).toLongLong() != adet || s.value(2).typeId() != QMetaType::QString)
        return std::nullopt;
    QString hepsi = s.value(2).toString();
    if (hepsi.count(QChar(31)) != adet - 1 || hepsi.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return std::pair<QString, qsizetype>{std::move(hepsi), adet};
}

} // namespace

QList<QPair<QString, int>> CiftNumaralar()
{
    db::Database& vt = ogrenciDb();
    // The numbers as views of the joined text, or each read alone.
    QString hepsi;
    std::vector<QString> tekTek;
    std::vector<QStringView> numaralar;
    if (auto birArada = numaralarBirArada(vt)) {
        hepsi = std::move(birArada->first);
        if (birArada->second > 0) {
            numaralar.reserve(static_cast<size_t>(birArada->second));
            for (const QStringView parca : QStringTokenizer(hepsi, QChar(31)))
                numaralar.push_back(parca);
        }
    } else {
        for (const QVariantList& s : vt.rows(QStringLiteral("SELECT Ogr_Numarasi FROM OgrenciBilgisi")))
            if (!s.value(0).isNull())
                tekTek.push_back(NullTrim(s.value(0), kirpmadan).toString());
        numaralar.assign(tekTek.cbegin(), tekTek.cend());
    }
    // A plain number is counted by a view of its trimmed text, a cleaned one by the text kept
    // beside them.
    std::vector<QString> temizlenenler;
    for (const QStringView ham : numaralar)
        if (!sadeNumara(ham))
            temizlenenler.push_back(temizNumara(ham.toString()));
    QHash<QStringView, int> sayilar;
    sayilar.reserve(static_cast<qsizetype>(numaralar.size()));
    auto temiz = temizlenenler.cbegin();
    for (const QStringView ham : numaralar) {
        const QStringView numara = sadeNumara(ham) ? ham.trimmed() : QStringView(*temiz++);
        if (!numara.isEmpty())
            ++sayilar[numara];
    }
    QList<QPair<QString, int>> ciftler;
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
        if (it.value() > 1)
            ciftler.append({it.key().toString(), it.value()});
    std::sort(ciftler.begin(), ciftler.end());
    return ciftler;
}

void CiftNumaraKontrol()
{
    const QList<QPair<QString, int>> ciftler = CiftNumaralar();
    if (ciftler.isEmpty())
        return;
    QString metin = QStringLiteral("Dikkat: Çift (tekrar eden) Öğrenci numaralarını lütfen düzeltiniz:\n");
    for (const auto& [numara, adet] : ciftler)
        metin += numara + QStringLiteral(" · ") + QString::number(adet) + QStringLiteral(" kayıt\n");
    ui::messageBox(metin.chopped(1), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Çift Numara Tespiti"));
}

void VeritabaniAcikTut()
{
    const AcikVeritabanlari& a = acikVeritabanlari();
    if (!a.gVeritabaniAcik || !a.gOgrenciDb || !a.gOgrenciDb->isOpen())
        VeritabaniAc();
}

int KayitliOgrenciSayisi()
{
    return ogrenciDb().scalar(QStringLiteral("SELECT COUNT(Ogr_Numarasi) AS SAYI FROM OgrenciBilgisi")).toInt();
}

}  // namespace nuvri
