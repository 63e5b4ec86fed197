// The student record window: opening, the lists, finding, loading, clearing and stepping
// through students. The data work is in OgrenciKaydi and OgrenciListeleri.
#include "students/records/ogrenci_bilgi_kayit.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/Frm_AdSoyadSec.h"
#include "core/pickers/Frm_BolumSec.h"
#include "core/pickers/OgrenciSecimi.h"
#include "core/settings/Aramalar.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "students/picker/ogrenci_Listesi_Formu.h"
#include "students/records/OgrenciAlanlari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>

#include <functional>
#include <memory>

namespace nuvri {

namespace {

// Puts the text into a combo: the entry with that text, or (for a combo one may type into)
// the text itself; a list-only combo without such an entry keeps its selection.
void comboYaz(QComboBox* c, const QString& metin)
{
    // The match is exact and case-sensitive. An empty text finds the empty first entry where the
    // list has one.
    const int sira = c->findText(metin);
    if (sira >= 0)
        c->setCurrentIndex(sira);
    else if (c->isEditable())
        c->setEditText(metin);
}

// Refills a combo, with an empty first entry when asked, keeping the text it showed.
void listeDoldur(QComboBox* c, const QStringList& ogeler, bool bosIlk = true)
{
    // The shown text is read before clear wipes it. With "B" showing, a refill with A and B gives
    // the entries empty, A, B and selects index 2, or index 1 when bosIlk is false.
    const QString onceki = c->currentText();
    // Signals stay blocked until the function returns, so slots that react to a changed selection
    // do not run for the clearing or for putting the old text back.
    const QSignalBlocker durdur(c);
    c->clear();
    if (bosIlk)
        c->addItem(QString());
    c->addItems(ogeler);
    comboYaz(c, onceki);
}

// Runs one list loader; a database failure goes to the general error box under its name and
// the window goes on.
void yukleyici(const QString& rutin, const std::function<void()>& yukle)
{
    // The loader runs at once, inside this call, so lambdas passed in may capture locals by
    // reference. Exceptions other than db::Error go through to the caller.
    try {
        yukle();
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), rutin, true);
    }
}

}  // namespace

// Prepares the window once: database, optional controls, length limits, then the lists and the
// count. A failing list loader does not stop the rest, because yukleyici catches its database
// error.
void ogrenci_bilgi_kayit::acilis()
{
    VeritabaniAcikTut();
    try {
        CiftNumaraKontrol();
    } catch (const db::Error&) {
        // Without a readable student table there is nothing to warn about.
    }
    FormuOrtala(this);

    const bool okulSgk = kurumAyarlari().gSgkIsletmeOkul != 0;
    // The two date boxes must exist in m_kutular, since they are used without a test. Their labels
    // are found by the same name with "lbl_" in front and may be missing.
    for (const char* ad : {"TXT_OKUL_SGK_TARIHI_0", "TXT_OKUL_SGK_TARIHI_1"}) {
        const QString kontrol = QString::fromLatin1(ad);
        m_kutular.value(kontrol)->setVisible(okulSgk);
        if (auto* l = findChild<QLabel*>(QStringLiteral("lbl_") + kontrol))
            l->setVisible(okulSgk);
    }

    // Windows of other parts of the program: their buttons wait until those parts are there.
    findChild<QPushButton*>(QStringLiteral("cmdBilgiDuzenle"))->setEnabled(PencereKayitliMi(QStringLiteral("bilgi_duzenle")));
    findChild<QPushButton*>(QStringLiteral("CMD_ISLETMELER"))
        ->setEnabled(PencereKayitliMi(QStringLiteral("Frm_Isletme_Kayit")));
    findChild<QPushButton*>(QStringLiteral("cmdDevamsizlik"))
        ->setEnabled(PencereKayitliMi(QStringLiteral("frmOgrenciDevamsizlikIsleme")));

    // QLineEdit cuts a text that is longer than a new limit, so the limits are set before a
    // student is loaded, not after.
    sinirlariKoy();
    listeleriYukle();
    m_sekmeler->setCurrentIndex(0);
    // These lists get no empty first entry. For the first five, gorunumuUygula uses the loaded
    // number directly as the list index, and an extra entry would shift every value by one.
    listeDoldur(m_cinsiyet, CinsiyetListesi(), false);
    listeDoldur(m_medeniHal, MedeniHalListesi(), false);
    listeDoldur(m_din, DinListesi(), false);
    listeDoldur(m_kanGrubu, KanGrubuListesi(), false);
    listeDoldur(m_uyruk, UyrukListesi(), false);
    listeDoldur(m_ayrilis, AyrilisNedenleri(), false);
    for (QComboBox* c : {m_cinsiyet, m_medeniHal, m_din, m_kanGrubu, m_uyruk, m_ayrilis})
        c->setCurrentIndex(0);
    // The province list does get an empty first entry, so index 0 means no province. The same
    // index is compared with ilKodu on a load and handed to IlceAdlariListesi for the districts.
    yukleyici(QStringLiteral("IlleriYukle"), [this] { listeDoldur(m_il, IlAdlariListesi()); });
    PrimTablosuHazirla();
    sayiyiGoster();
}

void ogrenci_bilgi_kayit::sinirlariKoy()
{
    // A box never takes more than its column holds, so a long text is stopped while typing
    // instead of failing the save.
    QHash<QString, int> boylar;
    // If the table is missing or cannot be read, the boxes keep the limits they had.
    try {
        if (const std::optional<db::TableDef> tablo = ogrenciDb().table(QStringLiteral("OgrenciBilgisi")))
            for (const db::FieldDef& f : tablo->fields)
                if (f.type == db::FieldType::Text && f.size > 0)
                    boylar.insert(f.name.toLower(), f.size);
    } catch (const db::Error&) {
        return;
    }
    // A limit is lowered but not raised. A box at Qt's default of 32767 with a column of 50
    // becomes 50, and a later column of 80 would leave it at 50. An unknown column gives 0 and
    // changes nothing; a null box is accepted.
    const auto sinirla = [&boylar](QLineEdit* kutu, const QString& sutun) {
        const int boy = boylar.value(sutun.toLower());
        if (kutu && boy > 0 && kutu->maxLength() > boy)
            kutu->setMaxLength(boy);
    };
    // Boxes whose value is stored as a date are left out of the text limits.
    for (const OgrenciMetinAlani& a : OgrenciMetinAlanlari())
        if (a.saklama != AlanSaklama::Tarih)
            sinirla(m_kutular.value(a.kontrol), a.sutun);
    sinirla(m_saatler, QStringLiteral("Ogr_Isletme_Saatleri"));
    const std::pair<QComboBox*, const char*> listeler[] = {
        {m_isletme, "ogr_calistigi_isyerinin_adi"}, {m_sinif, "ogr_sinif"},       {m_alan, "ogr_bolum_adi"},
        {m_dal, "ogr_dali"},                        {m_altDal, "ogr_altbolum"},   {m_semt, "Ogr_Semt"},
        {m_il, "Ogr_ili"},                          {m_ilce, "Ogr_ilce"},
        {m_koordinator, "Ogr_Koordinator_Ogretmen"}};
    // lineEdit is null for a combo that does not accept typing, which sinirla tolerates.
    for (const auto& [liste, sutun] : listeler)
        sinirla(liste->lineEdit(), QString::fromLatin1(sutun));
}

// Every loader has its own error guard, so one unreadable table leaves its list as it was and the
// following lists still fill.
void ogrenci_bilgi_kayit::listeleriYukle()
{
    yukleyici(QStringLiteral("IsletmeleriYukle"), [this] { IsletmeleriYukle(); });
    yukleyici(QStringLiteral("AlanlariYukle"), [this] { listeDoldur(m_alan, AlanAdlari()); });
    yukleyici(QStringLiteral("DallariYukle"), [this] { listeDoldur(m_dal, DalAdlari()); });
    yukleyici(QStringLiteral("KoordinatorleriYukle"), [this] { koordinatorListeleriniYukle(); });
    yukleyici(QStringLiteral("IsletmeGunleriYukle"), [this] {
        // The entries are also kept in a member, because both ways of loading a student pass them
        // to OgrenciGorunumuHazirla.
        m_isletmeGunuGirdileri = IsletmeGunuGirdileri();
        listeDoldur(m_isletmeGunu, m_isletmeGunuGirdileri);
    });
    yukleyici(QStringLiteral("SemtleriYukle"), [this] { listeDoldur(m_semt, SemtAdlariListesi()); });
    // Needs no wrapper, as it guards its own read.
    SinifListesiniYukle();
}

// One read feeds both workplace combos. Database errors are not caught here, so the caller has to
// handle them, as listeleriYukle does through yukleyici.
void ogrenci_bilgi_kayit::IsletmeleriYukle()
{
    const QStringList adlar = IsletmeAdlariListesi();
    listeDoldur(m_isletme, adlar);
    listeDoldur(m_oncekiIsyeri, adlar);
}

void ogrenci_bilgi_kayit::SinifListesiniYukle()
{
    VeritabaniAcikTut();
    yukleyici(QStringLiteral("Sınıf"), [this] { listeDoldur(m_sinif, SinifKodlari()); });
}

// Fills the coordinator combos from one list in one order. Index n therefore means the same person
// in the combined, first name and surname combos, and gorunumuUygula depends on this when it uses
// a single index for the kept pair.
void ogrenci_bilgi_kayit::koordinatorListeleriniYukle()
{
    m_koordinatorler = KoordinatorAdlari();
    QStringList adSoyad, adlar, soyadlar;
    for (const KoordinatorAdi& k : m_koordinatorler) {
        adSoyad << k.adSoyad();
        adlar << k.adi;
        soyadlar << k.soyadi;
    }
    listeDoldur(m_koordinator, adSoyad);
    listeDoldur(m_ogretmenAdi, adlar);
    listeDoldur(m_ogretmenSoyadi, soyadlar);
    listeDoldur(m_ogretmenAdiSakla, adlar);
    listeDoldur(m_ogretmenSoyadiSakla, soyadlar);
    // Without the empty entry this combo is one position behind the others: the third coordinator
    // is index 2 here and index 3 in m_koordinator, and matches m_koordinatorler directly.
    listeDoldur(m_koordSecim, adSoyad, false);
}

// Uses the position in the province list, not its text, so the order of that list must stay as
// loaded. listeDoldur keeps the district text when the new list still has it.
void ogrenci_bilgi_kayit::IlceleriYukle()
{
    yukleyici(QStringLiteral("IlceleriYukle"), [this] { listeDoldur(m_ilce, IlceAdlariListesi(m_il->currentIndex())); });
}

void ogrenci_bilgi_kayit::sayiyiGoster()
{
    // The count is for display, so a database error shows 0 without a message.
    try {
        m_ogrenciSayisi->setText(QString::number(KayitliOgrenciSayisi()));
    } catch (const db::Error&) {
        m_ogrenciSayisi->setText(QStringLiteral("0"));
    }
}

// acilis selects the outer tab once, while the inner tab and the focus are set again whenever the
// window is shown.
void ogrenci_bilgi_kayit::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    m_numara->setFocus();
    m_icSekmeler->setCurrentIndex(0);
}

// Searches by text because currentIndex can be stale in an editable combo: after a free text is
// put in, the index may still point to the entry chosen before. Returns -1 for a name that is not
// in the list.
int ogrenci_bilgi_kayit::koordinatorSirasi() const
{
    return m_koordinator->findText(m_koordinator->currentText());
}

// --- loading ---------------------------------------------------------------------------------

void ogrenci_bilgi_kayit::OgrencileriGoster(QString& numara)
{
    // The class list is refreshed before the student is applied, so that comboYaz can find the
    // student's class in it.
    SinifListesiniYukle();
    // The caller's variable receives the normalised number. The search below takes its values from
    // the boxes instead, with the two names beside the number.
    numara = AnahtarNumara(numara);
    std::optional<OgrenciKayitSatiri> satir;
    try {
        VeritabaniAcikTut();
        satir = OgrenciSatiriOku(m_numara->text(), m_kutular.value(QStringLiteral("wogrenci_adi"))->text(),
                                 m_kutular.value(QStringLiteral("wogrenci_soyadi"))->text());
    } catch (const db::Error& hata) {
        // After an error the function ends before any student field is written.
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("OgrencileriGoster"), true);
        return;
    }
    if (satir) {
        // The snapshot follows the view, because writing the number clears the other fields and
        // ogrenci_temizle also resets m_anlik.
        gorunumuUygula(OgrenciGorunumuHazirla(*satir, YuklemeTuru::Numara, m_isletmeGunuGirdileri));
        anligiAl(*satir);
    } else {
        // No such student: the window is prepared for a new record. The first two S.S.K. parts get
        // their defaults and the third is left for the user.
        const std::array<QString, 3> ssk = VarsayilanSskParcalari();
        m_ssk[0]->setText(ssk[0]);
        m_ssk[1]->setText(ssk[1]);
        // VeliyiTamamla works on a copy of the box texts, and the guardian boxes are rewritten
        // only when it reports true.
        QHash<QString, QString> k = kutuMetinleri();
        if (VeliyiTamamla(k))
            veliKutulariniYaz(k);
    }
    FotografBul(false);
    m_sinif->raise();
}

void ogrenci_bilgi_kayit::numaradanYukle()
{
    // OgrencileriGoster changes its argument, so it gets a local copy. The normalised value is
    // dropped here, and the text in the number box is not rewritten with it.
    QString numara = m_numara->text();
    OgrencileriGoster(numara);
}

// Loads a student by first name and surname. A database error and a name without a match both end
// quietly and leave the window unchanged.
void ogrenci_bilgi_kayit::goster(const QString& adi, const QString& soyadi)
{
    std::optional<OgrenciKayitSatiri> satir;
    try {
        VeritabaniAcikTut();
        satir = OgrenciAdlaBul(adi, soyadi);
    } catch (const db::Error&) {
        return;
    }
    if (!satir)
        return;
    OgrenciGorunumu g = OgrenciGorunumuHazirla(*satir, YuklemeTuru::AdSoyad, m_isletmeGunuGirdileri);
    // The searched names are added to the view because writing the number clears the other boxes;
    // the loop over kutular in gorunumuUygula then puts them back.
    g.ekran.kutular.insert(QStringLiteral("wogrenci_adi"), adi);
    g.ekran.kutular.insert(QStringLiteral("wogrenci_soyadi"), soyadi);
    gorunumuUygula(g);
    anligiAl(*satir);
}

// Puts a prepared view on the screen. Most groups are written only when the view marks their
// control as loaded, and the rest keep what they show. The order matters: lists that depend on
// another field are refilled before their own value is chosen.
void ogrenci_bilgi_kayit::gorunumuUygula(const OgrenciGorunumu& g)
{
    const OgrenciEkrani& e = g.ekran;
    // The number first: its change clears the other fields.
    if (g.yuklendi(QStringLiteral("wogrenci_numarasi")))
        m_numara->setText(e.numara);
    for (auto it = e.kutular.cbegin(); it != e.kutular.cend(); ++it)
        if (QLineEdit* k = m_kutular.value(it.key()))
            k->setText(it.value());

    if (g.yuklendi(QStringLiteral("Check_cirak")))
        m_cirak->setChecked(e.cirak);
    if (g.yuklendi(QStringLiteral("CHK_SUREKLI_DEVAMSIZ")))
        m_surekli->setChecked(e.surekliDevamsiz);
    if (g.yuklendi(QStringLiteral("CHK_ISGUVENLIGI_EGITIMI_VAR")))
        m_isGuvenligi->setChecked(e.isGuvenligi);
    if (g.yuklendi(QStringLiteral("CHK_OZURLU")))
        m_ozurlu->setChecked(e.ozurlu);
    if (g.yuklendi(QStringLiteral("CMB_sinifi"))) {
        comboYaz(m_sinif, e.sinif);
        // The level is not read from the view but worked out from the class just shown.
        m_seviye->setText(SinifSeviyesi(e.sinif));
    }
    if (g.yuklendi(QStringLiteral("CMB_ALANI")))
        comboYaz(m_alan, e.alan);
    if (g.yuklendi(QStringLiteral("CMB_DALI")))
        comboYaz(m_dal, e.dal);
    // The field is read back from the combo, since a list-only combo may have kept another entry.
    // detay_goster then refills m_altDal, which has to happen before the sub-branch is selected
    // further down.
    m_seciliAlan = m_alan->currentText();
    detay_goster(m_seciliAlan);
    if (g.yuklendi(QStringLiteral("ssk")))
        for (int i = 0; i < 3; ++i)
            m_ssk[i]->setText(e.ssk.at(static_cast<size_t>(i)));
    if (g.yuklendi(QStringLiteral("Cmbil"))) {
        // A code outside the list is ignored. Code 0 selects the empty entry, and the next step
        // writes the province as text instead.
        if (g.ilKodu >= 0 && g.ilKodu < m_il->count())
            m_il->setCurrentIndex(g.ilKodu);
        if (g.ilKodu == 0)
            comboYaz(m_il, e.il);
        if (g.tur == YuklemeTuru::Numara)
            IlceleriYukle();  // a load by name leaves the district list as it is
    }
    if (g.yuklendi(QStringLiteral("Cmbilce"))) {
        // Comes after the district list was refilled, so the text can match one of the new
        // entries.
        comboYaz(m_ilce, e.ilce);
        m_ilceGizli->setText(e.ilce);
    }
    if (g.yuklendi(QStringLiteral("CMB_SEMT")))
        comboYaz(m_semt, e.semt);
    // One of the two radio buttons is switched on, and Qt switches off the other button of an
    // exclusive pair. Unchecking a button directly would not select its partner.
    if (g.yuklendi(QStringLiteral("opilk")))
        (e.ilkDefa ? m_ilkDefa : m_tekrar)->setChecked(true);
    if (g.yuklendi(QStringLiteral("wcinsiyet_kiz")))
        (e.kiz ? m_kiz : m_erkek)->setChecked(true);
    if (g.yuklendi(QStringLiteral("wogrenci_dogum_tarihi"))) {
        m_dogum->setText(e.dogumTarihi);
        m_nufusDogum->setText(e.nufusDogumTarihi);
    }
    if (g.yuklendi(QStringLiteral("Combo3"))) {
        comboYaz(m_isletme, e.isletme);
        // The workplace name is kept as loaded, read back from the combo and not from the view.
        m_yukluIsletme = m_isletme->currentText();
        // The last argument is true, so address and supervisor are replaced even for an
        // unregistered workplace and nothing is left from the student shown before.
        isletmeKutulari(g.isletmeKayitli, e.isletmeAdresi, e.egitimSorumlusu, true);
    }
    // Copies the age box, so it must follow the loop that fills the text boxes.
    m_primYas->setText(m_kutular.value(QStringLiteral("wogrenci_yasi"))->text());
    m_yukluTc = m_kutular.value(QStringLiteral("wmernis_no"))->text().trimmed();
    FotografGoster();
    if (g.yuklendi(QStringLiteral("gelisim_no")))
        comboYaz(m_altDal, e.altDal);
    if (g.yuklendi(QStringLiteral("cmb_isletmegunleri")))
        comboYaz(m_isletmeGunu, e.isletmeGunu);
    if (g.yuklendi(QStringLiteral("TXT_ISLETME_SAATLERI")))
        m_saatler->setText(e.isletmeSaatleri);
    if (g.yuklendi(QStringLiteral("W_Ogr_Dusunceler")))
        m_dusunceler->setPlainText(e.dusunceler);
    if (g.yuklendi(QStringLiteral("Chk_Sigorta")))
        m_sigorta->setChecked(e.sigortaYatmayacak);
    // These fields are held as list positions. An index of -1 leaves the combo without a
    // selection.
    const std::pair<QComboBox*, int> siralar[] = {{m_cinsiyet, e.cinsiyet},
                                                  {m_medeniHal, e.medeniHal},
                                                  {m_kanGrubu, e.kanGrubu},
                                                  {m_uyruk, e.uyruk},
                                                  {m_din, e.din}};
    for (const auto& [c, sira] : siralar)
        if (g.yuklendi(c->objectName()))
            c->setCurrentIndex(sira);
    OncekiIsyerleriYukle();

    // The coordinator, and the pair kept to notice a change at the save.
    if (g.yuklendi(QStringLiteral("CMB_OGRETMEN_ADI"))) {
        comboYaz(m_ogretmenAdi, e.ogretmenAdi);
        comboYaz(m_ogretmenSoyadi, e.ogretmenSoyadi);
    }
    if (g.yuklendi(QStringLiteral("CMB_KOORDINATOR_OGRETMEN"))) {
        comboYaz(m_koordinator, e.koordinator);
        // A student with more than one coordinator cannot have it changed in this combo.
        // ogrenci_temizle enables it again.
        m_koordinator->setEnabled(!g.birdenFazlaKoordinator);
    }
    // The position found in m_koordinator is used for both kept name combos, which works because
    // koordinatorListeleriniYukle fills them in the same order.
    const int sira = koordinatorSirasi();
    m_ogretmenAdiSakla->setCurrentIndex(sira);
    m_ogretmenSoyadiSakla->setCurrentIndex(sira);
    // A coordinator missing from the list leaves the kept pair empty, not on somebody else's name.
    if (sira < 0) {
        m_ogretmenAdiSakla->setEditText(QString());
        m_ogretmenSoyadiSakla->setEditText(QString());
    }
    if (g.yuklendi(QStringLiteral("spKoord"))) {
        // The grid is sized first, and its rows count from 1: list element 0 goes to row 1, column
        // 1.
        m_koordIzgara->setMaxRows(static_cast<int>(e.atananKoordinatorler.size()));
        for (int i = 0; i < e.atananKoordinatorler.size(); ++i)
            m_koordIzgara->setText(i + 1, 1, e.atananKoordinatorler.at(i));
    }
    // A reason that is not in the list gives -1 and leaves the combo unselected.
    if (g.yuklendi(QStringLiteral("cmb_ayrilisnedeni")))
        m_ayrilis->setCurrentIndex(m_ayrilis->findText(e.ayrilisNedeni));
    ogrenci_prim_goster();
}

// A registered workplace shows its recorded values read-only. For an unregistered one the boxes
// are editable, and bosalt decides whether the given texts replace their content or the user's
// typing stays.
void ogrenci_bilgi_kayit::isletmeKutulari(bool kayitli, const QString& adres, const QString& sorumlu, bool bosalt)
{
    m_isyeriAdresi->setReadOnly(kayitli);
    m_egitimSorumlusu->setReadOnly(kayitli);
    if (kayitli || bosalt) {
        m_isyeriAdresi->setText(adres);
        m_egitimSorumlusu->setText(sorumlu);
    }
}

// Reacts to the chosen or typed workplace name. On a database error both boxes keep their text and
// their read-only state.
void ogrenci_bilgi_kayit::IsletmeSecildi(bool yaziliyor)
{
    const QString ad = m_isletme->currentText().trimmed();
    try {
        VeritabaniAcikTut();
        // The result arrives through the shared card that isletmeKarti returns, and an empty name
        // on that card is taken as not registered.
        IsletmeBilgileriYukle(ad, KartSayimi::Ogrencisiz);
    } catch (const db::Error&) {
        return;
    }
    const IsletmeKarti& kart = isletmeKarti();
    const bool kayitli = !kart.gIsletmeAdi.isEmpty();
    // Typing a name that is not (yet) recorded keeps what the user typed into the two boxes.
    isletmeKutulari(kayitli, kart.gIsletmeAdresi, kart.gEgitimSorumlusu, !yaziliyor);
}

void ogrenci_bilgi_kayit::detay_goster(const QString& alan)
{
    // Capturing alan by reference is fine here because yukleyici runs the lambda before it
    // returns.
    yukleyici(QStringLiteral("detay_goster"), [this, &alan] { listeDoldur(m_altDal, AltDalAdlari(alan)); });
}

// A null and an empty string both become an empty QString. Other values pass unchanged, so a
// number 0 stays 0 and does not turn into an empty text.
QVariant ogrenci_bilgi_kayit::NullToEmpty(const QVariant& deger)
{
    if (deger.isNull() || (deger.typeId() == QMetaType::QString && deger.toString().isEmpty()))
        return QString();
    return deger;
}

// --- clearing ----------------------------------------------------------------------------------

void ogrenci_bilgi_kayit::ogrenci_temizle()
{
    // Grid rows count from 1. Columns 4 to 6 are emptied and the columns before them keep their
    // content.
    for (int s = 1; s <= m_primIzgara->maxRows(); ++s)
        for (int k = 4; k <= 6; ++k)
            m_primIzgara->setText(s, k, QString());
    m_toplamPrim->clear();
    resmiGoster(QImage());
    // The number is spared because its change is what clears the other fields; wiping it here
    // would erase the number just entered. wmesem_ID is kept as well, and ogrenci_temizle1 clears
    // both.
    for (auto it = m_kutular.cbegin(); it != m_kutular.cend(); ++it)
        if (it.key() != QLatin1String("wmesem_ID") && it.value() != m_numara)
            it.value()->clear();
    // The boxes outside the table of text fields: the two birth dates, the S.S.K. number, the
    // hours, the level, the workplace address and the other hand-made boxes.
    for (QLineEdit* k : {m_dogum, m_nufusDogum, m_ssk[0], m_ssk[1], m_ssk[2], m_saatler, m_seviye, m_isyeriAdresi,
                         m_primYas, m_oncekiAdres, m_oncekiGiris, m_oncekiCikis, m_oncekiKoordinator, m_ilceGizli})
        k->clear();
    m_dusunceler->clear();
    for (QCheckBox* c : {m_cirak, m_surekli, m_isGuvenligi, m_ozurlu})
        c->setChecked(false);
    // These combos are filled with an empty first entry, so index 0 shows nothing. A combo that
    // has no entries yet is skipped.
    for (QComboBox* c : {m_sinif, m_alan, m_dal, m_koordinator, m_ogretmenAdi, m_ogretmenSoyadi, m_ogretmenAdiSakla,
                         m_ogretmenSoyadiSakla, m_isletme, m_oncekiIsyeri, m_altDal, m_il, m_semt, m_isletmeGunu})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    m_koordinator->setEnabled(true);
    // These lists have no empty entry and index 0 would be a real value, so no selection is set
    // with -1.
    for (QComboBox* c : {m_cinsiyet, m_medeniHal, m_kanGrubu, m_uyruk, m_din})
        c->setCurrentIndex(-1);
    // The lists that belong to the student go with him: a new record must not inherit them.
    m_koordIzgara->setMaxRows(0);
    m_oncekiIzgara->setMaxRows(0);
    // The values remembered from the loaded student are dropped as well, so that the next record
    // is not compared with them.
    m_yukluTc.clear();
    m_yukluIsletme.clear();
    m_anlik.reset();
}

// Clears the whole record, including the number and wmesem_ID that ogrenci_temizle keeps. The
// settings for an empty window come last: m_cirak must be ticked after ogrenci_temizle, which
// unticks it.
void ogrenci_bilgi_kayit::ogrenci_temizle1()
{
    ogrenci_temizle();
    m_numara->clear();
    m_kutular.value(QStringLiteral("wmesem_ID"))->clear();
    m_egitimSorumlusu->clear();
    m_ayrilis->setCurrentIndex(-1);
    m_sigorta->setChecked(false);
    m_cirak->setChecked(true);
}

// --- stepping through students ---------------------------------------------------------------

void ogrenci_bilgi_kayit::bulunanNumarayiYukle(const std::optional<QString>& numara)
{
    // Without a value the window stays as it is. An empty number is still written to the box, but
    // nothing is loaded for it.
    if (!numara)
        return;
    m_numara->setText(*numara);
    if (!numara->isEmpty())
        numaradanYukle();
}

// Shared by the four step commands. The search starts from the number now in the box, whether or
// not that student was loaded.
void ogrenci_bilgi_kayit::gez(OgrenciGezinti yon)
{
    std::optional<QString> numara;
    try {
        VeritabaniAcikTut();
        numara = OgrenciGez(yon, m_numara->text());
    } catch (const db::Error&) {
        return;  // nothing to step to
    }
    bulunanNumarayiYukle(numara);
}

void ogrenci_bilgi_kayit::ilk()
{
    gez(OgrenciGezinti::Ilk);
}

void ogrenci_bilgi_kayit::son()
{
    gez(OgrenciGezinti::Son);
}

void ogrenci_bilgi_kayit::sonraki()
{
    gez(OgrenciGezinti::Sonraki);
}

void ogrenci_bilgi_kayit::onceki()
{
    gez(OgrenciGezinti::Onceki);
}

// Returns a copy of the texts under their control names. Changes to it reach the screen only when
// they are written back, as veliKutulariniYaz does for the guardian boxes.
QHash<QString, QString> ogrenci_bilgi_kayit::kutuMetinleri() const
{
    QHash<QString, QString> k;
    for (auto it = m_kutular.cbegin(); it != m_kutular.cend(); ++it)
        k.insert(it.key(), it.value()->text());
    return k;
}

// Writes four guardian boxes and ignores other keys. A missing key would empty its box, so pass a
// full set from kutuMetinleri.
void ogrenci_bilgi_kayit::veliKutulariniYaz(const QHash<QString, QString>& kutular)
{
    for (const QString& ad : {QStringLiteral("wogrenci_veli_adi"), QStringLiteral("txt_veli_soyadi"),
                              QStringLiteral("txt_Veli_CepTelefon"), QStringLiteral("wogrenci_veli_yakinlik")})
        m_kutular.value(ad)->setText(kutular.value(ad));
}

void ogrenci_bilgi_kayit::veliyeAktar(bool anne)
{
    // The transfer is made on the copy, and then the guardian boxes alone are written, so the
    // source boxes on screen stay untouched.
    QHash<QString, QString> k = kutuMetinleri();
    VeliyeAktar(k, anne);
    veliKutulariniYaz(k);
}

// --- finding -------------------------------------------------------------------------------------

void ogrenci_bilgi_kayit::OgrenciSec()
{
    // The shared selection is emptied first; otherwise closing the picker without a choice would
    // load the student picked last time.
    seciliOgrenci().temizle();
    {
        // The inner block destroys the picker before the chosen student is loaded.
        ogrenci_Listesi_Formu secici(this);
        secici.exec();
    }
    m_sinif->raise();
    // A copy is taken, so the values hold even if the shared selection changes during the load.
    const SeciliOgrenci secilen = seciliOgrenci();
    if (!secilen.secildi())
        return;
    // The number must be written before the names, because its change clears the other boxes. The
    // names have to be there before numaradanYukle, which searches with them.
    m_numara->setText(secilen.gSeciliOgrNo);
    m_kutular.value(QStringLiteral("wogrenci_adi"))->setText(secilen.gSeciliOgrAdi);
    m_kutular.value(QStringLiteral("wogrenci_soyadi"))->setText(secilen.gSeciliOgrSoyadi);
    m_kutular.value(QStringLiteral("wogrenci_ilksoyadi"))->clear();
    numaradanYukle();
}

void ogrenci_bilgi_kayit::adSoyadSecildi(const QString& numara)
{
    const Frm_AdSoyadSec& secici = AdSoyadSecPenceresi();
    m_numara->setText(numara);
    // The picker's names pick the right one of two students that share a number.
    m_kutular.value(QStringLiteral("wogrenci_adi"))->setText(secici.Ogr_Adi());
    m_kutular.value(QStringLiteral("wogrenci_soyadi"))->setText(secici.Ogr_Soyadi());
    // The window takes no input while the student is being loaded.
    setEnabled(false);
    numaradanYukle();
    setEnabled(true);
}

// Returns the shared picker with its signals connected to this window. Since it is called for
// every opening, the connections are unique; plain ones would add up and load the chosen student
// several times.
Frm_AdSoyadSec& ogrenci_bilgi_kayit::adSoyadSecici()
{
    Frm_AdSoyadSec& secici = AdSoyadSecPenceresi();
    connect(&secici, &Frm_AdSoyadSec::ogrenciSecildi, this, &ogrenci_bilgi_kayit::adSoyadSecildi,
            Qt::UniqueConnection);
    connect(&secici, &Frm_AdSoyadSec::fihristKapandi, this, &ogrenci_bilgi_kayit::fihristKapandi,
            Qt::UniqueConnection);
    return secici;
}

// Ends the state that HarfSekmesi and BolumOgrencileri start before they use the picker.
void ogrenci_bilgi_kayit::fihristKapandi()
{
    m_fihrist = false;
}

void ogrenci_bilgi_kayit::HarfSekmesi(int sekme)
{
    // A tab bar reports -1 when no tab is current.
    if (sekme < 0)
        return;
    m_fihrist = true;
    Frm_AdSoyadSec& secici = adSoyadSecici();
    secici.setHarfSekmeleri(m_harfler);
    secici.setSearchStr(m_harfler->tabText(sekme));
    // The picker is shared with BolumOgrencileri, so its department mode has to be switched off
    // again here.
    secici.setOGR_BOLUM_OGRENCILER(false);
    // The list is filled before exec, which does not return until the picker is closed.
    secici.FillOgrSpread();
    secici.exec();
}

void ogrenci_bilgi_kayit::BolumOgrencileri()
{
    m_fihrist = true;
    Frm_AdSoyadSec& secici = adSoyadSecici();
    // The picker is hidden while the department is being asked for. An empty answer leaves it
    // hidden.
    secici.hide();
    const QString bolum = BolumSec(this);
    if (bolum.isEmpty())
        return;
    secici.setOGR_BOLUM_OGRENCILER(true);
    secici.setOgr_Bolumu(bolum);
    // Unlike HarfSekmesi this uses show, so the call returns at once and the choice arrives later
    // through adSoyadSecildi.
    secici.show();
    secici.FillOgrSpread();
}

void ogrenci_bilgi_kayit::ViziteKagidi()
{
    // If the panel is already open, the date and time in it are not overwritten.
    if (m_vizite->isVisible())
        return;
    findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    // 900, 4250, 8625 and 3432 twips.
    m_vizite->setGeometry(60, 283, 575, 229);
    m_vizite->raise();
    m_vizite->show();
}

void ogrenci_bilgi_kayit::BilgiDuzenle()
{
    // The window is created by its registered name. If the result is null or not a QDialog, no
    // dialog is run.
    std::unique_ptr<QWidget> pencere(PencereOlustur(QStringLiteral("bilgi_duzenle"), this));
    if (auto* d = qobject_cast<QDialog*>(pencere.get()))
        d->exec();
    // The editing window is destroyed before the database is opened again, not at the end of the
    // function.
    pencere.reset();
    VeritabaniAc();
}

void ogrenci_bilgi_kayit::Cikis()
{
    VeritabaniKapat();
    // Calls the base version on purpose: the reject of this class calls Cikis, so a plain reject
    // here would recurse without end.
    QDialog::reject();
}

// Escape and the window's close button reach QDialog::reject, so this override makes them close
// the database too.
void ogrenci_bilgi_kayit::reject()
{
    Cikis();
}

}  // namespace nuvri
