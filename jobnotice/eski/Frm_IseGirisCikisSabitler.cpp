/*
 * Lays out the dialog for the job-notification constants and moves their values between its
 * controls and one IsBildirimSabitleri. On opening, the code lists and provinces are filled first,
 * then the stored constants are put on screen, because selections are found by position or data in
 * lists that must already be full. Saving goes the other way: the controls are gathered into a
 * struct, checked, and written by functions of the eski namespace. The enabled state of the save
 * button doubles as the mark of unsaved changes, which leaving the window looks at; m_yukleniyor
 * keeps the loading from setting it.
 */
#include "jobnotice/eski/Frm_IseGirisCikisSabitler.h"

#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

using namespace eski;

namespace {

constexpr int kMetinUzunlugu = 50;
const QString kBaslik = QStringLiteral("Açıklama");

// One row of the address group: the label's text, then the object names of the text box and of its
// check box.
struct AdresSatiri {
    const char* etiket;
    const char* kutu;
    const char* isaret;
};

// The order is that of the parts in IsBildirimSabitleri::adres, since one index p serves this
// table, the controls and the struct. Swapping two rows here alone would show one part's stored
// text under another part's label.
const AdresSatiri kAdresSatirlari[kAdresParcaSayisi] = {
    {"Bulvar : ", "TxtBulvar", "ChkBulvar"},
    {"Cadde : ", "TxtCadde", "ChkCadde"},
    {"Sokak : ", "TxtSokak", "ChkSokak"},
    {"Mah/Semt : ", "TxtMahSemt", "ChkMahSemt"},
    {"Dış Kapı : ", "TxtDisKapi", "ChkDisKapi"},
    {"İç Kapı : ", "TxtIcKapi", "ChkIcKapi"},
    {"Köy : ", "TxtKoy", "ChkKoy"},
    {"Posta Kodu : ", "TxtPostaKodu", "ChkPostaKodu"},
    {"E-Posta : ", "TxtEPosta", "ChkEPosta"},
};

QCheckBox* isaretKutusu(QWidget* ust, const QString& ad, const QString& baslik = QString())
{
    auto* k = new QCheckBox(baslik, ust);
    k->setObjectName(ad);
    return k;
}

QComboBox* secimListesi(QWidget* ust, const QString& ad)
{
    auto* l = new QComboBox(ust);
    l->setObjectName(ad);
    l->setEditable(false);
    // The lists' texts are long: the box shows their start, the open list shows them whole.
    l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    l->setMinimumContentsLength(34);
    return l;
}

}  // namespace

Frm_IseGirisCikisSabitler::Frm_IseGirisCikisSabitler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_IseGirisCikisSabitler"));
    setWindowTitle(QStringLiteral("Sabit Bilgiler"));
    auto* ana = new QGridLayout(this);

    // --- left: the fixed address -------------------------------------------------------------
    auto* adres = new QGroupBox(
        QStringLiteral("Adres Bilgilerinin Öğrenci Adres Bilgilerinden veya Sabit Olarak Doldurulması"), this);
    auto* ad = new QGridLayout(adres);
    m_hazirDoldur = isaretKutusu(adres, QStringLiteral("ChkHazirDoldur"),
                                 QStringLiteral("Aşağıdaki Bilgilerden Yanında İşaret Olanlar Buradan, "
                                                "Olmayanlar Öğrenciden Alınsın."));
    ad->addWidget(m_hazirDoldur, 0, 0, 1, 4);
    // The grid row being filled. The lambdas below capture it by reference, so a label lands in
    // the same row as the box after it, and the satir++ on the row's last control, its check box,
    // moves everything on to the next row.
    int satir = 1;
    auto etiket = [&](const QString& metin) { ad->addWidget(new QLabel(metin, adres), satir, 0, Qt::AlignRight); };
    etiket(QStringLiteral("İli : "));
    m_iller = secimListesi(adres, QStringLiteral("CmbIller"));
    m_iller->setMinimumContentsLength(20);
    ad->addWidget(m_iller, satir, 1, 1, 2);
    m_ilIsareti = isaretKutusu(adres, QStringLiteral("ChkIller"));
    ad->addWidget(m_ilIsareti, satir++, 3);
    etiket(QStringLiteral("İlçe : "));
    m_ilce = KutuOlustur(adres, QStringLiteral("TxtIlce"), kMetinUzunlugu);
    ad->addWidget(m_ilce, satir, 1, 1, 2);
    m_ilceIsareti = isaretKutusu(adres, QStringLiteral("ChkIlce"));
    ad->addWidget(m_ilceIsareti, satir++, 3);
    // Parts take the grid rows after province and district: part 0 goes to row 3, part 8 to row
    // 11, and the two telephones follow in rows 12 and 13.
    for (int p = 0; p < kAdresParcaSayisi; ++p) {
        etiket(QString::fromUtf8(kAdresSatirlari[p].etiket));
        m_adres[p] = KutuOlustur(adres, QString::fromLatin1(kAdresSatirlari[p].kutu), kMetinUzunlugu);
        ad->addWidget(m_adres[p], satir, 1, 1, 2);
        m_adresIsareti[p] = isaretKutusu(adres, QString::fromLatin1(kAdresSatirlari[p].isaret));
        ad->addWidget(m_adresIsareti[p], satir++, 3);
    }
    // A telephone row has two boxes, code and number, but a single flag for both. The new controls
    // are handed back through the reference parameters into the members.
    auto telefon = [&](const QString& metin, const char* kod, const char* numara, const char* isaret, QLineEdit*& kodKutusu,
                       QLineEdit*& numaraKutusu, QCheckBox*& isaretKutusuRef) {
        etiket(metin);
        kodKutusu = KutuOlustur(adres, QString::fromLatin1(kod), kMetinUzunlugu);
        numaraKutusu = KutuOlustur(adres, QString::fromLatin1(numara), kMetinUzunlugu);
        ad->addWidget(kodKutusu, satir, 1);
        ad->addWidget(numaraKutusu, satir, 2);
        isaretKutusuRef = isaretKutusu(adres, QString::fromLatin1(isaret));
        ad->addWidget(isaretKutusuRef, satir++, 3);
    };
    telefon(QStringLiteral("Ev Telefonu : "), "TxtEvTelKodu", "TxtEvTel", "ChkEvTel", m_evTelKodu, m_evTel, m_evTelIsareti);
    telefon(QStringLiteral("Cep Telefonu : "), "TxtCepTelKodu", "TxtCepTel", "ChkCepTel", m_cepTelKodu, m_cepTel,
            m_cepTelIsareti);
    ad->setColumnStretch(1, 1);
    ad->setColumnStretch(2, 2);
    ana->addWidget(adres, 0, 0, 4, 1);

    // --- right: the other constants ------------------------------------------------------------
    auto* sabit = new QGroupBox(QStringLiteral("Sabit Bilgiler"), this);
    auto* sd = new QVBoxLayout(sabit);
    m_turizm = isaretKutusu(sabit, QStringLiteral("chkTurizmMeslek"), QStringLiteral("Okul Türü Turizm Meslek Mi?"));
    sd->addWidget(m_turizm);
    ana->addWidget(sabit, 0, 1);

    auto* meslek = new QGroupBox(QStringLiteral("Sigortalı Meslek Adı"), this);
    auto* md = new QHBoxLayout(meslek);
    md->addWidget(new QLabel(QStringLiteral("Meslek Adı : "), meslek));
    m_meslek = KutuOlustur(meslek, QStringLiteral("Textmeslekadi"), kMetinUzunlugu);
    md->addWidget(m_meslek, 1);
    ana->addWidget(meslek, 1, 1);

    auto* onceki = new QGroupBox(QStringLiteral("İşten Çıkış Bildirgesindeki Önceki Ay Bilgileri"), this);
    auto* od = new QVBoxLayout(onceki);
    m_oncekiAy = isaretKutusu(onceki, QStringLiteral("ChkOncekiAy"),
                              QStringLiteral("Kemru Nuvri Programında Kayıtlı İse Önceki Ay Bilgileri Doldurulsun."));
    od->addWidget(m_oncekiAy);
    ana->addWidget(onceki, 2, 1);

    auto* listeler = new QGroupBox(QStringLiteral("Belge Türleri, İşten Ayrılış Nedeni ve Eksik Gün Nedeni Seçimi"), this);
    auto* ld = new QGridLayout(listeler);
    int ls = 0;
    // Adds one labelled list and moves ls to the next row; the caller keeps the returned pointer.
    // The lists stay empty here and are filled by KodListeleriniDoldur at each opening.
    auto liste = [&](const QString& metin, const char* adi) {
        ld->addWidget(new QLabel(metin, listeler), ls, 0, Qt::AlignRight);
        QComboBox* l = secimListesi(listeler, QString::fromLatin1(adi));
        ld->addWidget(l, ls++, 1);
        return l;
    };
    m_sigortaTuru = liste(QStringLiteral("Sigorta Türü : "), "CmbSigortaTuru");
    m_belgeTuru = liste(QStringLiteral("Belge Türü : "), "CmbBelgeTuru");
    m_cikisNedeni = liste(QStringLiteral("İşten Çıkış Nedeni : "), "CmbCikisNedeni");
    m_eksikGunNedeni = liste(QStringLiteral("Eksik Gün Nedeni : "), "cmbEksikGunNedeni");
    ld->setColumnStretch(1, 1);
    ana->addWidget(listeler, 3, 1);

    auto* sektor = new QGroupBox(QStringLiteral("Sektör Seçimi"), this);
    auto* skd = new QHBoxLayout(sektor);
    m_sektor = new QButtonGroup(this);
    // Object names and captions run in step with the button ids 0 to 4. The id is what is saved as
    // the sector, so a new choice belongs at the end, and the 0 to 4 checks in ekranaYaz,
    // kayitDegerleri and SabitleriOku have to grow with it.
    const char* sektorAdlari[] = {"OpSifir", "OpDaimiKamu", "OpDaimiSahis", "OpGeciciKamu", "OpGeciciSahis"};
    const QString sektorlar[] = {QStringLiteral("0.Boş Bırakılsın"), QStringLiteral("1.Daimi (Kamu)"),
                                 QStringLiteral("2.Daimi (Şahıs)"), QStringLiteral("3.Geçici (Kamu)"),
                                 QStringLiteral("4.Geçici (Şahıs)")};
    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(sektorlar[i], sektor);
        o->setObjectName(QString::fromLatin1(sektorAdlari[i]));
        m_sektor->addButton(o, i);
        skd->addWidget(o);
    }
    skd->addStretch();
    ana->addWidget(sektor, 4, 0);

    auto* adimlar = new QGroupBox(QStringLiteral("İşlem Adımları"), this);
    auto* ad2 = new QGridLayout(adimlar);
    m_adresDevam = isaretKutusu(adimlar, QStringLiteral("ChkAdresDevam"),
                                QStringLiteral("İşe Giriş/Çıkış Bildirgesinde Onay Öncesi Ekrana Otomatik Devam Edilsin."));
    m_otoOnay = isaretKutusu(adimlar, QStringLiteral("ChkOtoOnay"),
                             QStringLiteral("İşe Giriş Bildirgesi Onay Öncesi Ekranında Otomatik Onaylama Yapılsın."));
    ad2->addWidget(m_adresDevam, 0, 0, 1, 3);
    ad2->addWidget(m_otoOnay, 1, 0, 1, 3);
    ad2->addWidget(new QLabel(QStringLiteral("Görevi Olarak Yazılacak Bilgi : "), adimlar), 2, 0);
    m_gorev = KutuOlustur(adimlar, QStringLiteral("TxtGorevi"), kMetinUzunlugu);
    ad2->addWidget(m_gorev, 2, 1);
    ad2->addWidget(new QLabel(QStringLiteral("('Çırak', 'Stajyer' gibi, veya boş.)"), adimlar), 2, 2);
    ad2->setColumnStretch(1, 1);
    ana->addWidget(adimlar, 4, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    m_kaydet = DugmeOlustur(this, QStringLiteral("Kaydet"), QStringLiteral("CmdKaydet"));
    m_cikis = DugmeOlustur(this, QStringLiteral("Çıkış"), QStringLiteral("CmdCikis"));
    dugmeler->addWidget(m_kaydet);
    dugmeler->addWidget(m_cikis);
    ana->addLayout(dugmeler, 5, 0, 1, 2);
    // The result of the save is dropped here because SabitleriKaydet reports its own failures;
    // CmdCikis_Click is the caller that needs it.
    connect(m_kaydet, &QPushButton::clicked, this, [this] { SabitleriKaydet(); });
    connect(m_cikis, &QPushButton::clicked, this, &Frm_IseGirisCikisSabitler::CmdCikis_Click);

    // Every change of any control enables "Kaydet".
    for (QLineEdit* k : findChildren<QLineEdit*>())
        connect(k, &QLineEdit::textEdited, this, &Frm_IseGirisCikisSabitler::degisti);
    // These searches find only controls that already exist, so they stay after the whole layout is
    // built. Unlike textEdited and activated, which Qt sends for the user's actions only, toggled
    // also fires on setChecked; that is why degisti has to look at m_yukleniyor.
    for (QCheckBox* k : findChildren<QCheckBox*>())
        connect(k, &QCheckBox::toggled, this, &Frm_IseGirisCikisSabitler::degisti);
    for (QComboBox* l : findChildren<QComboBox*>())
        connect(l, &QComboBox::activated, this, &Frm_IseGirisCikisSabitler::degisti);
    // Moving from one sector to another sends two signals, one for the button going off and one
    // for the button going on. Only the second is taken.
    connect(m_sektor, &QButtonGroup::idToggled, this, [this](int, bool secili) {
        if (secili)
            degisti();
    });
    m_kaydet->setEnabled(false);
}

// Loading on each call means that a window object shown a second time starts from the stored
// values, not from edits left over from the first. The result of FormuYukle is not needed: after a
// failure the message has been given and the window opens with default values.
int Frm_IseGirisCikisSabitler::exec()
{
    FormuYukle();
    return QDialog::exec();
}

// The lists must be full before any constant is put on screen, or the stored positions would be
// out of range and fall back to 0. The result says whether the database file could be prepared; an
// error while reading it is reported by SabitleriOku and does not change the result.
bool Frm_IseGirisCikisSabitler::FormuYukle()
{
    KodListeleriniDoldur();
    IlleriYukle();
    QString hata;
    bool tamam = SabitVeritabaniHazirla(&hata);
    if (tamam) {
        SabitleriOku();
    } else {
        ekranaYaz(IsBildirimSabitleri{});
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
    }
    // Comes last, so that nothing done while loading leaves the window marked as changed.
    m_kaydet->setEnabled(false);
    return tamam;
}

void Frm_IseGirisCikisSabitler::KodListeleriniDoldur()
{
    const std::pair<QComboBox*, KodListesi> listeler[] = {{m_sigortaTuru, KodListesi::SigortaTuru},
                                                          {m_belgeTuru, KodListesi::BelgeTuru},
                                                          {m_cikisNedeni, KodListesi::CikisNedeni},
                                                          {m_eksikGunNedeni, KodListesi::EksikGunNedeni}};
    // Rows are added in table order, which makes a list's current index equal to the position that
    // is stored. Sorting or filtering a list here would change the meaning of the saved numbers.
    for (const auto& [liste, tur] : listeler) {
        liste->clear();
        for (const KodSatiri& s : KodListesiSatirlari(tur))
            liste->addItem(s.metin);
    }
}

void Frm_IseGirisCikisSabitler::IlleriYukle()
{
    m_iller->clear();
    // The blank first row stands for no province and carries the code 0. It is added before the
    // query, so index 0 is valid even when the provinces cannot be read.
    m_iller->addItem(QString(), 0);
    try {
        for (const QVariantList& s : ogrenciDb().rows(
                 QStringLiteral("SELECT Meb_Il_Kodu, Meb_Il_Adi FROM Meb_Il_Tablo ORDER BY Meb_Il_Adi")))
            m_iller->addItem(s.at(1).toString().trimmed(), s.at(0).toInt());
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("İller okunamadı:\n") + e.message(), ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
    }
    m_iller->setCurrentIndex(0);
}

void Frm_IseGirisCikisSabitler::SabitleriOku()
{
    try {
        db::Database db = SabitVeritabaniAc();
        // The qualification is needed: inside the class the plain name means this method, which
        // takes no argument.
        ekranaYaz(eski::SabitleriOku(db));
    } catch (const db::Error& e) {
        ekranaYaz(IsBildirimSabitleri{});
        ui::messageBox(QStringLiteral("Sabit bilgiler okunamadı:\n") + e.message(), ui::Buttons::Ok, ui::Icon::Critical,
                       kBaslik);
    }
}

// Selects a stored position, or the first row when the list has no such position. With the 18
// missing-day rows, 17 selects the last one, while 18 or -1 selects row 0.
void Frm_IseGirisCikisSabitler::listeKonumu(QComboBox* liste, int konum)
{
    liste->setCurrentIndex(konum >= 0 && konum < liste->count() ? konum : 0);
}

// Puts a whole set of constants on screen, whether read from the database or default-constructed
// after a failure. It expects filled lists and is the counterpart of ekrandakiSabitler.
void Frm_IseGirisCikisSabitler::ekranaYaz(const IsBildirimSabitleri& s)
{
    // While this is set, degisti ignores the toggled signals that the setChecked calls below
    // cause.
    m_yukleniyor = true;
    m_hazirDoldur->setChecked(s.hazirDoldur);
    for (int p = 0; p < kAdresParcaSayisi; ++p) {
        m_adres[p]->setText(s.adres[p].deger);
        m_adresIsareti[p]->setChecked(s.adres[p].isaret);
    }
    // The province is found by its code, not by its stored name. findData gives -1 for a code that
    // is not in the list, and index 0 is the blank row, so only an index above 0 is a real
    // province.
    const int il = s.ilKodu > 0 ? m_iller->findData(s.ilKodu) : -1;
    m_iller->setCurrentIndex(il > 0 ? il : 0);
    m_ilIsareti->setChecked(s.ilIsareti);
    m_ilce->setText(s.ilce);
    m_ilceIsareti->setChecked(s.ilceIsareti);
    m_evTelKodu->setText(s.evTelKodu);
    m_evTel->setText(s.evTel);
    m_evTelIsareti->setChecked(s.evTelIsareti);
    m_cepTelKodu->setText(s.cepTelKodu);
    m_cepTel->setText(s.cepTel);
    m_cepTelIsareti->setChecked(s.cepTelIsareti);
    m_gorev->setText(s.gorev);
    m_meslek->setText(s.meslek.isEmpty() ? kVarsayilanMeslek : s.meslek);
    m_adresDevam->setChecked(s.adresDevam);
    m_otoOnay->setChecked(s.otoOnay);
    // The range check also protects the pointer: button() returns null for an id the group does
    // not have, and the result is used at once.
    m_sektor->button(s.sektor >= 0 && s.sektor <= 4 ? s.sektor : 0)->setChecked(true);
    listeKonumu(m_sigortaTuru, s.sigortaTuru);
    listeKonumu(m_belgeTuru, s.belgeTuru);
    listeKonumu(m_cikisNedeni, s.cikisNedeni);
    listeKonumu(m_eksikGunNedeni, s.eksikGunNedeni);
    m_turizm->setChecked(s.turizm);
    m_oncekiAy->setChecked(s.oncekiAy);
    m_yukleniyor = false;
}

// Gathers the controls without checking them; refusing a set is left to SabitKayitEngeli. Texts
// are trimmed, so a box holding only spaces counts as empty.
IsBildirimSabitleri Frm_IseGirisCikisSabitler::ekrandakiSabitler() const
{
    IsBildirimSabitleri s;
    s.hazirDoldur = m_hazirDoldur->isChecked();
    for (int p = 0; p < kAdresParcaSayisi; ++p) {
        s.adres[p].deger = m_adres[p]->text().trimmed();
        s.adres[p].isaret = m_adresIsareti[p]->isChecked();
    }
    // Index 0 is the blank row and -1 an empty list; both give code 0 and an empty name, so code
    // and name are either both set or both unset.
    s.ilKodu = m_iller->currentIndex() > 0 ? m_iller->currentData().toInt() : 0;
    s.ilAdi = m_iller->currentIndex() > 0 ? m_iller->currentText() : QString();
    s.ilIsareti = m_ilIsareti->isChecked();
    s.ilce = m_ilce->text().trimmed();
    s.ilceIsareti = m_ilceIsareti->isChecked();
    s.evTelKodu = m_evTelKodu->text().trimmed();
    s.evTel = m_evTel->text().trimmed();
    s.evTelIsareti = m_evTelIsareti->isChecked();
    s.cepTelKodu = m_cepTelKodu->text().trimmed();
    s.cepTel = m_cepTel->text().trimmed();
    s.cepTelIsareti = m_cepTelIsareti->isChecked();
    s.gorev = m_gorev->text().trimmed();
    s.meslek = m_meslek->text().trimmed();
    s.adresDevam = m_adresDevam->isChecked();
    s.otoOnay = m_otoOnay->isChecked();
    // checkedId and currentIndex give -1 when nothing is selected, which becomes 0, the blank
    // choice.
    s.sektor = std::max(m_sektor->checkedId(), 0);
    s.sigortaTuru = std::max(m_sigortaTuru->currentIndex(), 0);
    s.belgeTuru = std::max(m_belgeTuru->currentIndex(), 0);
    s.cikisNedeni = std::max(m_cikisNedeni->currentIndex(), 0);
    s.eksikGunNedeni = std::max(m_eksikGunNedeni->currentIndex(), 0);
    s.turizm = m_turizm->isChecked();
    s.oncekiAy = m_oncekiAy->isChecked();
    return s;
}

bool Frm_IseGirisCikisSabitler::kaydetAcik() const
{
    return m_kaydet->isEnabled();
}

// The common slot of the controls. It only ever enables the button; disabling is left to the
// constructor, the opening and a successful save.
void Frm_IseGirisCikisSabitler::degisti()
{
    if (!m_yukleniyor)
        m_kaydet->setEnabled(true);
}

// Goes through check, preparation and writing, and stops at the first that fails with a message
// and false. The button is disabled only after the write succeeded, so a failed attempt does not
// hide unsaved edits from CmdCikis_Click.
bool Frm_IseGirisCikisSabitler::SabitleriKaydet()
{
    const IsBildirimSabitleri s = ekrandakiSabitler();
    const QString engel = SabitKayitEngeli(s);
    if (!engel.isEmpty()) {
        ui::messageBox(engel, ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
        m_kaydet->setEnabled(true);
        return false;
    }
    QString hata;
    // The file is prepared again although the opening did so, because that may have failed or the
    // file may have gone since then.
    if (!SabitVeritabaniHazirla(&hata)) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
        return false;
    }
    try {
        // Both objects live inside the try block, so they are destroyed before the handler opens
        // its message box.
        ui::BusyCursor kum;
        db::Database db = SabitVeritabaniAc();
        eski::SabitleriKaydet(db, s);
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Sabit bilgiler kaydedilemedi; kayıtlı bilgiler değişmedi.\n") + e.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
        return false;
    }
    m_kaydet->setEnabled(false);
    return true;
}

// With nothing unsaved the window closes at once. Otherwise Cancel stays, Yes closes only after a
// successful save, and No closes and drops the edits.
void Frm_IseGirisCikisSabitler::CmdCikis_Click()
{
    if (m_kaydet->isEnabled()) {
        const ui::Answer cevap = ui::messageBox(
            QStringLiteral("Kayıt İşlemi Yapılmamış!\nBilgilerinizi Şimdi Kaydetmek İstiyor musunuz?"),
            ui::Buttons::YesNoCancel, ui::Icon::Question, kBaslik, 3);
        if (cevap == ui::Answer::Cancel)
            return;
        // A save that refused or failed keeps the window open with the edits on screen.
        if (cevap == ui::Answer::Yes && !SabitleriKaydet())
            return;
    }
    // done() is used because reject() is overridden to come back to this method. The result is
    // Accepted even when the edits were dropped, so a caller cannot learn from it whether anything
    // was saved.
    done(QDialog::Accepted);
}

// QDialog sends both Escape and its close event here. When the method returns with the window
// still visible, Qt ignores the close event and the dialog stays open.
void Frm_IseGirisCikisSabitler::reject()
{
    // Escape and the close box ask as "Çıkış" does.
    CmdCikis_Click();
}

}  // namespace nuvri
