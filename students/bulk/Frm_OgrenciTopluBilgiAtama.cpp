// The bulk assignment window.
#include "students/bulk/Frm_OgrenciTopluBilgiAtama.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/statustools/PencereParcalari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciKaydi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Gives many students a new value for one chosen kind of information. turSecildi prepares the
// inputs for the kind, Cmd_Goster_Click lists the students matching the criteria, BilgiyiAktar
// copies one value into the ticked rows, and Kaydet writes the ticked rows and lets
// kayitliDegerleriGoster bring the grid in line with what is stored. The kind decides which of
// three new-value columns is used, so choosing another one empties the list. Hidden columns carry
// each student's stored key and value, which a save needs to find the record and to compare.
const QString kMetinIpucu =
    QStringLiteral("Bilgileri Öğrenci Üzerinde ki Yeni Değer Alanına Giriniz.");

// A criteria grid with its check-all pair above it.
QVBoxLayout* olcutKutusu(QWidget* ust, grid::SpreadGrid* izgara, const char* sec,
                         const char* kaldir)
{
    // The layout has no parent yet; the caller adds it to the row of criteria, which takes it
    // over.
    auto* kutu = new QVBoxLayout;
    kutu->addWidget(sgkaraclari::isaretCifti(ust, QString::fromLatin1(sec),
                                             QString::fromLatin1(kaldir), izgara));
    kutu->addWidget(izgara, 1);
    return kutu;
}

// Writes names from row 1 on, all unticked, after dropping the old rows. Columns beyond the second
// are left empty, so a caller that needs them fills them afterwards.
void listeyiYaz(grid::SpreadGrid& izgara, const QStringList& adlar)
{
    izgara.setMaxRows(0);
    izgara.setMaxRows(static_cast<int>(adlar.size()));
    for (int s = 0; s < adlar.size(); ++s) {
        izgara.setText(s + 1, 1, QStringLiteral("0"));
        izgara.setText(s + 1, 2, adlar.at(s));
    }
}

// Returns the names exactly as shown in column 2. No tick gives an empty list, which stands for
// "do not check this criterion".
QStringList isaretliAdlar(const grid::SpreadGrid& izgara)
{
    QStringList adlar;
    for (int s = 1; s <= izgara.maxRows(); ++s)
        if (izgara.text(s, 1).trimmed() == u"1")
            adlar << izgara.text(s, 2);
    return adlar;
}

} // namespace

// Builds the controls and connects them before any data is read. The order at the end matters: the
// database is opened first, then the date setting is read, since it decides the kinds, then the
// definitions, and last the kinds.
Frm_OgrenciTopluBilgiAtama::Frm_OgrenciTopluBilgiAtama(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_OgrenciTopluBilgiAtama"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ TOPLU BİLGİ ATAMA"));

    // The kind and the value to enter.
    m_tur = new QComboBox(this);
    m_tur->setObjectName(QStringLiteral("CMB_BILGI_TURU"));
    m_tur->setMinimumContentsLength(24);
    // This hidden box and m_alan run parallel to m_tur: the same index means the same kind in all
    // three, and turSecildi moves them together.
    m_tip = new QComboBox(this);
    m_tip->setObjectName(QStringLiteral("CMB_BILGI_TIPI"));
    m_tip->hide();
    m_alan = new QComboBox(this);
    m_alan->setObjectName(QStringLiteral("CMB_BILGI_FIELD"));
    m_alan->hide();
    m_metin = KutuOlustur(this, QStringLiteral("BILGI_TEXT"));
    m_metin->setMinimumWidth(360);
    m_tarih = KutuOlustur(this, QStringLiteral("BILGI_DATE"), 10);
    m_secim = new QComboBox(this);
    m_secim->setObjectName(QStringLiteral("BILGI_COMBO"));
    m_secim->setMinimumContentsLength(30);
    auto* degerYigini = new QStackedWidget(this);
    // The order of adding gives the page numbers used further down: text 0, date 1, choice 2.
    degerYigini->addWidget(m_metin);
    degerYigini->addWidget(m_tarih);
    degerYigini->addWidget(m_secim);
    // Held at the combo box's height so that the row does not stretch with the stack.
    degerYigini->setFixedHeight(m_secim->sizeHint().height());
    QPushButton* aktar =
        DugmeOlustur(this, QStringLiteral("Girilen Bilgileri İşaretli ÖğrencilereAktar"),
                     QStringLiteral("CMD_AKTAR"));
    m_devamsizlikAktar = new QCheckBox(QStringLiteral("Sürekli Devamsız Aktarılsın"), this);
    m_devamsizlikAktar->setObjectName(QStringLiteral("chk_devamsizlik_aktar"));
    m_surekliDevamsiz = new QCheckBox(QStringLiteral("Sürekli Devamsız"), this);
    m_surekliDevamsiz->setObjectName(QStringLiteral("chk_surekli_devamsiz"));

    auto* turEtiketi = new QLabel(QStringLiteral(" Bilgi Türü"), this);
    turEtiketi->setBuddy(m_tur);
    auto* degerEtiketi = new QLabel(QStringLiteral(" Aktarılacak Bilgi"), this);
    auto* ust = new QGridLayout;
    ust->addWidget(turEtiketi, 0, 0);
    ust->addWidget(m_tur, 0, 1);
    ust->addWidget(m_devamsizlikAktar, 0, 3);
    ust->addWidget(degerEtiketi, 1, 0);
    ust->addWidget(degerYigini, 1, 1);
    ust->addWidget(aktar, 1, 2);
    ust->addWidget(m_surekliDevamsiz, 1, 3);
    ust->setColumnStretch(4, 1);

    // The criteria.
    m_siniflar = SutunluListeIzgarasi(this, QStringLiteral("SPR_SINIF"),
                                      {QString(), QStringLiteral("SINIF")}, {3, 10}, true);
    m_ogretmenler = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRETMEN"),
        {QString(), QStringLiteral("ÖĞRETMEN"), QString(), QString()}, {3, 22, 1, 1}, true);
    // First name and surname apart, behind the joined name that is shown and used as the
    // criterion.
    m_ogretmenler->setColHidden(3, true);
    m_ogretmenler->setColHidden(4, true);
    m_isletmeler = SutunluListeIzgarasi(this, QStringLiteral("SPR_ISLETME"),
                                        {QString(), QStringLiteral("İŞLETME")}, {3, 34}, true);
    m_alanlar = SutunluListeIzgarasi(this, QStringLiteral("SPR_ALAN"),
                                     {QString(), QStringLiteral("ALAN")}, {3, 24}, true);
    m_dallar = SutunluListeIzgarasi(this, QStringLiteral("SPR_DAL"),
                                    {QString(), QStringLiteral("DAL")}, {3, 24}, true);
    // Only the source of the day-pattern choices.
    m_isletmeGunleri =
        SutunluListeIzgarasi(this, QStringLiteral("SPR_ISLETME_GUNLERI"),
                             {QString(), QStringLiteral("İŞLETME GÜNLERİ")}, {3, 30}, true);
    m_isletmeGunleri->hide();
    auto* olcutler = new QHBoxLayout;
    olcutler->addLayout(olcutKutusu(this, m_siniflar, "picSelect1", "picDeselect1"), 2);
    olcutler->addLayout(olcutKutusu(this, m_ogretmenler, "picSelect4", "picDeselect4"), 3);
    olcutler->addLayout(olcutKutusu(this, m_isletmeler, "picSelect", "picDeselect"), 4);
    olcutler->addLayout(olcutKutusu(this, m_alanlar, "picSelect2", "picDeselect2"), 3);
    olcutler->addLayout(olcutKutusu(this, m_dallar, "picSelect3", "picDeselect3"), 3);
    auto* ipucu = new QLabel(
        QStringLiteral("Seçim yapılırsa, seçilenlerle ilgili kontrol yapılır. Seçim yapılmayan "
                       "bölümlerle ilgili herhangi bir kontrol yapılmadan Öğrencileri Getirir."),
        this);
    ipucu->setWordWrap(true);

    // The students.
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QString(), QStringLiteral("Öğrenci No"), QStringLiteral("TC Kimlik No"),
         QStringLiteral("Adı Soyadı"), QStringLiteral("Sınıfı"),
         QStringLiteral("Koordinatör Öğretmeni"), QStringLiteral("İşletmesi"),
         QStringLiteral("Alanı"), QStringLiteral("Dalı"), QStringLiteral("Bilgi Türü"),
         QStringLiteral("Yeni Değer"), QStringLiteral("Yeni Değer"), QStringLiteral("Yeni Değer"),
         QString(), QString(), QString(), QString()},
        {3, 9, 14, 22, 7, 20, 24, 16, 16, 20, 22, 12, 26, 1, 1, 1, 1}, true);
    m_ogrenciler->setColumnType(YeniMetin, grid::CellType::Text);
    m_ogrenciler->setColumnType(YeniTarih, grid::CellType::Date);
    m_ogrenciler->setColumnType(YeniSecim, grid::CellType::Combo);
    // The three new-value columns start hidden and turSecildi shows the one that fits the kind.
    // The Kayitli columns stay hidden, as they hold data for the save and not for the clerk.
    for (int k :
         {YeniMetin, YeniTarih, YeniSecim, KayitliNo, KayitliAdi, KayitliSoyadi, KayitliDeger})
        m_ogrenciler->setColHidden(k, true);
    // As text "10" would sort before "9".
    m_ogrenciler->setColumnSortsAsNumber(Numara, true);
    m_ogrenciler->setColumnSortsAsNumber(Tc, true);
    m_ogrenciler->setHeaderClickSorts(true);
    QStackedWidget* ogrenciCifti = sgkaraclari::isaretCifti(
        this, QStringLiteral("picSelect5"), QStringLiteral("picDeselect5"), m_ogrenciler);

    QPushButton* goster =
        DugmeOlustur(this, QStringLiteral("Öğrencileri Göster"), QStringLiteral("CMD_GOSTER"));
    QPushButton* kaydet = DugmeOlustur(this, QStringLiteral("İşaretli Öğrencileri Kaydet"),
                                       QStringLiteral("CMD_KAYIT"));
    QPushButton* cikis =
        DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("CMD_CIKIS"));
    auto* ogrenciUstu = new QHBoxLayout;
    ogrenciUstu->addWidget(ogrenciCifti);
    ogrenciUstu->addStretch();
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(goster);
    dugmeler->addStretch();
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addLayout(olcutler, 2);
    duzen->addWidget(ipucu);
    duzen->addLayout(ogrenciUstu);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(dugmeler);
    PencereBoyutu(this, 1260, 780);

    connect(m_tur, &QComboBox::currentIndexChanged, this, &Frm_OgrenciTopluBilgiAtama::turSecildi);
    // Changes the input to the page for the kind; with no kind chosen it falls back to the text
    // page.
    connect(m_tur, &QComboBox::currentIndexChanged, degerYigini, [this, degerYigini] {
        const std::optional<BilgiTuru> t = seciliTur();
        const BilgiGirisi giris = t ? t->giris : BilgiGirisi::Metin;
        degerYigini->setCurrentIndex(giris == BilgiGirisi::Secim   ? 2
                                     : giris == BilgiGirisi::Tarih ? 1
                                                                   : 0);
    });
    // Clears a text that is no date once editing ends. BilgiyiAktar copies this box without a
    // check of its own.
    connect(m_tarih, &QLineEdit::editingFinished, this, [this] {
        if (!HucreTarihi(m_tarih->text()) || m_tarih->text().trimmed().isEmpty())
            m_tarih->clear();
    });
    connect(m_surekliDevamsiz, &QCheckBox::toggled, this,
            &Frm_OgrenciTopluBilgiAtama::surekliDevamsizDegisti);
    connect(goster, &QPushButton::clicked, this, &Frm_OgrenciTopluBilgiAtama::Cmd_Goster_Click);
    connect(aktar, &QPushButton::clicked, this, &Frm_OgrenciTopluBilgiAtama::BilgiyiAktar);
    connect(kaydet, &QPushButton::clicked, this, &Frm_OgrenciTopluBilgiAtama::Kaydet);
    connect(cikis, &QPushButton::clicked, this, &Frm_OgrenciTopluBilgiAtama::reject);

    VeritabaniAc();
    FormuEkranaOrtala(this);
    m_okulSgkTarihleri = kurumAyarlari().gSgkIsletmeOkul == 1;
    tanimlariDoldur();
    // The blank first entry means "no kind" and is added to all three boxes, so that the first
    // real kind has index 1 in each.
    m_tur->addItem(QString());
    m_tip->addItem(QString());
    m_alan->addItem(QString());
    for (const BilgiTuru& t : TopluBilgiTurleri(m_okulSgkTarihleri)) {
        m_tur->addItem(t.baslik);
        m_tip->addItem(t.tipKodu());
        m_alan->addItem(t.sutun);
    }
    m_tur->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) sends no signal when the index is 0 already, and
    // by now the three boxes are complete.
    turSecildi(0);
}

void Frm_OgrenciTopluBilgiAtama::tanimlariDoldur()
{
    // If the read fails the window still opens: after the message the grids are filled from
    // whatever m_tanimlar holds.
    try {
        VeritabaniAcikTut();
        m_tanimlar = AtamaTanimlariniOku();
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Tanımlar okunamadı:\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    listeyiYaz(*m_siniflar, m_tanimlar.siniflar);
    QStringList ogretmenler;
    for (const KoordinatorAdi& o : m_tanimlar.ogretmenler)
        ogretmenler << o.adSoyad();
    listeyiYaz(*m_ogretmenler, ogretmenler);
    // Must follow listeyiYaz, which rebuilds the rows and would wipe these two columns.
    for (int s = 0; s < m_tanimlar.ogretmenler.size(); ++s) {
        m_ogretmenler->setText(s + 1, 3, m_tanimlar.ogretmenler.at(s).adi);
        m_ogretmenler->setText(s + 1, 4, m_tanimlar.ogretmenler.at(s).soyadi);
    }
    listeyiYaz(*m_isletmeler, m_tanimlar.isletmeler);
    listeyiYaz(*m_alanlar, m_tanimlar.alanlar);
    listeyiYaz(*m_dallar, m_tanimlar.dallar);
    listeyiYaz(*m_isletmeGunleri, m_tanimlar.isletmeGunleri);
}

// Index 0 is the blank entry and -1 an empty box, so both mean no kind. The lookup uses the same
// date setting as the filling of the box, so the captions agree.
std::optional<BilgiTuru> Frm_OgrenciTopluBilgiAtama::seciliTur() const
{
    if (m_tur->currentIndex() <= 0)
        return std::nullopt;
    return BilgiTuruBul(m_tur->currentText(), m_okulSgkTarihleri);
}

// The one place that maps a kind to its new-value column; showing, copying and saving all ask
// here, so they cannot use different columns. No kind counts as text.
int Frm_OgrenciTopluBilgiAtama::yeniDegerSutunu() const
{
    const std::optional<BilgiTuru> t = seciliTur();
    if (!t || t->giris == BilgiGirisi::Metin)
        return YeniMetin;
    return t->giris == BilgiGirisi::Tarih ? YeniTarih : YeniSecim;
}

void Frm_OgrenciTopluBilgiAtama::turSecildi(int sira)
{
    m_tip->setCurrentIndex(sira);
    m_alan->setCurrentIndex(sira);
    // The listed rows hold values of the kind chosen before, and saving them under the new kind
    // would write them to the wrong column.
    m_ogrenciler->setMaxRows(0);
    for (int k : {YeniMetin, YeniTarih, YeniSecim})
        m_ogrenciler->setColHidden(k, k != yeniDegerSutunu());

    m_metin->clear();
    m_metin->setReadOnly(false);
    // Put back to today for every kind, though only date kinds show this box.
    m_tarih->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    m_secim->clear();
    const std::optional<BilgiTuru> t = seciliTur();
    if (!t || t->giris == BilgiGirisi::Metin) {
        // Every text kind is typed per student, in the new-value column.
        if (t) {
            m_metin->setText(kMetinIpucu);
            m_metin->setReadOnly(true);
        }
        return;
    }
    // A date kind is ready now, having no list of choices.
    if (t->giris != BilgiGirisi::Secim)
        return;
    const QStringList secenekler = TurSecenekleri(*t, m_tanimlar);
    // The box always starts with a blank entry, so a blank at the head of the list is skipped. The
    // choices ("", A) give blank and A in the box, not two blanks; (A, B) give blank, A and B.
    m_secim->addItem(QString());
    for (int i = 0; i < secenekler.size(); ++i)
        if (i > 0 || !secenekler.at(i).isEmpty())
            m_secim->addItem(secenekler.at(i));
    // The cells offer the kind's choices; a kind whose own list starts empty (no training)
    // keeps that choice in them.
    m_ogrenciler->setColumnComboItems(YeniSecim, secenekler);
    m_secim->setCurrentIndex(0);
}

void Frm_OgrenciTopluBilgiAtama::Cmd_Goster_Click()
{
    const std::optional<BilgiTuru> t = seciliTur();
    if (!t)
        return;
    ui::BusyCursor kum;
    AtamaOlcutleri olcutler;
    olcutler.isletmeler = isaretliAdlar(*m_isletmeler);
    olcutler.ogretmenler = isaretliAdlar(*m_ogretmenler);
    olcutler.siniflar = isaretliAdlar(*m_siniflar);
    olcutler.alanlar = isaretliAdlar(*m_alanlar);
    olcutler.dallar = isaretliAdlar(*m_dallar);
    // Declared outside the try block: after a failed read it is still empty, so the code below
    // clears the grid instead of leaving the rows of an earlier listing.
    QList<AtamaSatiri> liste;
    try {
        VeritabaniAcikTut();
        liste = TopluAtamaListesi(olcutler, *t, m_tanimlar.isletmeGunleri);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi:\n") + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    const int yeni = yeniDegerSutunu();
    m_ogrenciler->setMaxRows(0);
    m_ogrenciler->setMaxRows(static_cast<int>(liste.size()));
    for (int s = 0; s < liste.size(); ++s) {
        const AtamaSatiri& a = liste.at(s);
        const int r = s + 1;
        // Ten cells for columns 1 to 10, index k going to column k + 1. The first is the tick, so
        // nobody is chosen until the clerk does it.
        const QStringList hucreler{QStringLiteral("0"), a.numara,  a.tc,   a.adSoyad, a.sinif,
                                   a.koordinator,       a.isletme, a.alan, a.dal,     a.mevcut};
        for (int k = 0; k < hucreler.size(); ++k)
            m_ogrenciler->setText(r, k + 1, hucreler.at(k));
        // The new value starts as the present one, so a ticked row that is not edited asks for no
        // change.
        m_ogrenciler->setText(r, yeni, a.mevcut);
        // The key as stored is kept in the row itself because a click on a heading can reorder the
        // rows, after which a row number no longer points to the same student.
        m_ogrenciler->setText(r, KayitliNo, a.kayitli.numara);
        m_ogrenciler->setText(r, KayitliAdi, a.kayitli.adi);
        m_ogrenciler->setText(r, KayitliSoyadi, a.kayitli.soyadi);
        // The stored value in its raw form, not the text shown under Mevcut; a database null
        // becomes an empty string.
        m_ogrenciler->setText(r, KayitliDeger,
                              NullMu(a.kayitliDeger) ? QString() : a.kayitliDeger.toString());
    }
}

void Frm_OgrenciTopluBilgiAtama::BilgiyiAktar()
{
    const std::optional<BilgiTuru> t = seciliTur();
    // Text kinds are typed into the rows one by one, so there is no common value to copy.
    if (m_ogrenciler->maxRows() == 0 || !t || t->giris == BilgiGirisi::Metin)
        return;
    // Taken as it stands: an empty date or the blank choice is copied too and empties the new
    // value of the ticked rows. Nothing is stored before Kaydet.
    const QString deger = t->giris == BilgiGirisi::Tarih ? m_tarih->text() : m_secim->currentText();
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s)
        if (m_ogrenciler->text(s, Isaret).trimmed() == u"1")
            m_ogrenciler->setText(s, yeniDegerSutunu(), deger);
}

void Frm_OgrenciTopluBilgiAtama::Kaydet()
{
    const std::optional<BilgiTuru> t = seciliTur();
    if (m_ogrenciler->maxRows() == 0 || !t)
        return;
    // Asked before the question, so a user without the right to write is not made to confirm
    // first.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(
            QStringLiteral(
                "Seçili Öğrencilerin Bilgileri, Yeni Değerlere Göre Değiştirilecektir.\n\n"
                "İşleme devam etmek istiyor musunuz?"),
            ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("UYARI"), 2) != ui::Answer::Yes)
        return;
    AtamaIstegi istek;
    istek.tur = *t;
    istek.devamsizlikAktar = m_devamsizlikAktar->isChecked();
    istek.surekliDevamsiz = m_surekliDevamsiz->isChecked();
    istek.isletmeGunleri = m_tanimlar.isletmeGunleri;
    // Each ticked row goes along with its key, its new value and the value stored when it was
    // listed, so the save can tell whether the record has changed since. Unticked rows are left
    // out even if their new value was edited.
    for (int s = 1; s <= m_ogrenciler->maxRows(); ++s)
        if (m_ogrenciler->text(s, Isaret).trimmed() == u"1")
            istek.satirlar.append({satirAnahtari(s), m_ogrenciler->text(s, yeniDegerSutunu()),
                                   m_ogrenciler->text(s, KayitliDeger)});
    TopluBilgiKayitSonucu sonuc;
    {
        // The block ends the busy cursor before any message about the result appears.
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        sonuc = TopluAtamaKaydet(istek);
    }
    // The grid is brought up to date first, so it already shows the stored values behind the
    // message.
    kayitliDegerleriGoster(*t, sonuc);
    TopluKayitSorunlariniBildir(sonuc);
}

OgrenciAnahtari Frm_OgrenciTopluBilgiAtama::satirAnahtari(int satir) const
{
    return {m_ogrenciler->text(satir, KayitliNo), m_ogrenciler->text(satir, KayitliAdi),
            m_ogrenciler->text(satir, KayitliSoyadi)};
}

// Goes through the students reported in sonuc.guncel and looks for their rows by key. The search
// does not stop at the first match, so a student listed twice is updated in both rows.
void Frm_OgrenciTopluBilgiAtama::kayitliDegerleriGoster(const BilgiTuru& tur,
                                                        const TopluBilgiKayitSonucu& sonuc)
{
    // The number alone is not enough; number, first name and surname must all be equal.
    const auto ayni = [](const OgrenciAnahtari& a, const OgrenciAnahtari& b) {
        return a.numara == b.numara && a.adi == b.adi && a.soyadi == b.soyadi;
    };
    for (const KayitliDegerler& g : sonuc.guncel) {
        // The values are looked up by the column's name in small letters.
        const QVariant kayitli = g.degerler.value(tur.sutun.toLower());
        for (int s = 1; s <= m_ogrenciler->maxRows(); ++s) {
            if (!ayni(satirAnahtari(s), g.kayitli))
                continue;
            // The next save compares with the value stored now.
            m_ogrenciler->setText(s, KayitliDeger,
                                  NullMu(kayitli) ? QString() : kayitli.toString());
            // Where the clerk's value is not the one stored (another clerk's was kept, or the row
            // was refused), the row shows the stored value again.
            const SaklanacakDeger sizin =
                SaklamaBicimi(tur, m_ogrenciler->text(s, yeniDegerSutunu()));
            if (sizin.hata.isEmpty() && AyniDeger(sizin.deger, kayitli))
                continue;
            const QString metin = MevcutDegerMetni(tur, kayitli, m_tanimlar.isletmeGunleri);
            m_ogrenciler->setText(s, Mevcut, metin);
            m_ogrenciler->setText(s, yeniDegerSutunu(), metin);
        }
    }
}

void Frm_OgrenciTopluBilgiAtama::surekliDevamsizDegisti(bool isaretli)
{
    // setChecked() below sends the toggled signal again. Without this flag, answering No would
    // bring the same question up for the way back.
    if (m_geriAliniyor)
        return;
    const QString soru = QStringLiteral("Emin misiniz?\n") +
                         (isaretli ? QStringLiteral("Sürekli devamsız AKTİF hale gelecektir.")
                                   : QStringLiteral("Sürekli devamsız PASİF hale gelecektir."));
    if (ui::messageBox(soru, ui::Buttons::YesNo, isaretli ? ui::Icon::Question : ui::Icon::Warning,
                       QStringLiteral("Uyarı")) == ui::Answer::Yes)
        return;
    // Answering No puts the old state back: the box was just ticked, isaretli is true, and
    // setChecked(false) unticks it while the flag keeps this method quiet.
    m_geriAliniyor = true;
    m_surekliDevamsiz->setChecked(!isaretli);
    m_geriAliniyor = false;
}

void Frm_OgrenciTopluBilgiAtama::reject()
{
    // Closes the database the constructor opened. The exit button, Esc and closing the visible
    // window all come through here.
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
