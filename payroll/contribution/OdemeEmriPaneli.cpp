// The payment-order panel of the payroll window.
#include "payroll/contribution/OdemeEmriPaneli.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace nuvri {

namespace {

// The boxes' names, in the order of the settings file.
const char* const kKutuAdlari[kOdemeEmriAlanSayisi] = {
    "TXT_BAGLI_OLDUGU_KURUM", "TXT_MUHASEBE_BIRIM_ADI", "TXT_MUHASEBE_BIRIM_KODU",
    "TXT_ADI_SOYADI",         "TXT_TC_KIMLIK_NO",       "TXT_BANKA_SUBE_ADI",
    "TXT_BANKA_HESAP_NO",     "TXT_VERGI_DAIRESI",      "TXT_KURUM_KODU_0",
    "TXT_EKLER_0",            "TXT_ONAY_0",             "TXT_KURUM_KODU_1",
    "TXT_EKLER_1",            "TXT_ONAY_1",             "TXT_EKLER_2",
    "TXT_ONAY_2",             "TXT_ONAY_3",             "TXT_ONAY_4",
    "TXT_ONAY_5",             "TXT_BIRIM_KODU"};

} // namespace

// Builds the panel's boxes, approval blocks and accounting grid, and moves their contents to and
// from the two files. The box array follows OdemeEmriAlani, so one index serves the box, its
// object name and its line in the settings file. Loading overlays the stored lines on those in the
// grid, clears the amounts and then fills the boxes. The amounts come in later through
// OdemeEmriTutariniDoldur, and saving clears them again before the grid is written. The grid
// counts rows and columns from 1 while the lists count from 0, which satirlariYaz and satirlar
// convert between.
OdemeEmriPaneli::OdemeEmriPaneli(QWidget* ust)
    : QGroupBox(QStringLiteral(" ÖDEME EMRİ BELGESİ "), ust)
{
    setObjectName(QStringLiteral("FRA_ODEME_EMRI"));
    setAutoFillBackground(true);
    for (int i = 0; i < kOdemeEmriAlanSayisi; ++i)
        m_kutular[i] = KutuOlustur(this, QString::fromLatin1(kKutuAdlari[i]));
    const auto k = [this](OdemeEmriAlani a) { return kutu(a); };

    // The order's header: the institution on the left, the payee on the right.
    auto* ustBilgi = new QGridLayout;
    // Places a label at column c and its box beside it. A single box spans two columns, while a
    // pair takes one each: the two institution code boxes at c = 0 stand in columns 1 and 2. The
    // right half starts at c = 3, so its boxes fill columns 4 and 5.
    const auto satir = [&](int r, int c, const QString& etiket, QWidget* w, QWidget* w2 = nullptr) {
        ustBilgi->addWidget(new QLabel(etiket, this), r, c);
        if (!w2) {
            ustBilgi->addWidget(w, r, c + 1, 1, 2);
            return;
        }
        ustBilgi->addWidget(w, r, c + 1);
        ustBilgi->addWidget(w2, r, c + 2);
    };
    satir(0, 0, QStringLiteral("Bağlı Olduğu Kurum Adı"), k(OdemeEmriAlani::BagliOlduguKurum));
    satir(1, 0, QStringLiteral("Muhasebe Birimi Adı"), k(OdemeEmriAlani::MuhasebeBirimAdi));
    satir(2, 0, QStringLiteral("Muhasebe Birimi Kodu"), k(OdemeEmriAlani::MuhasebeBirimKodu));
    satir(3, 0, QStringLiteral("Kurum Kodu"), k(OdemeEmriAlani::KurumKodu0),
          k(OdemeEmriAlani::KurumKodu1));
    satir(4, 0, QStringLiteral("Birimi Kodu"), k(OdemeEmriAlani::BirimKodu));
    satir(0, 3, QStringLiteral("Adı, Soyadı / Unvanı"), k(OdemeEmriAlani::AdiSoyadi));
    satir(1, 3, QStringLiteral("T.C./ Vergi Kimlik No"), k(OdemeEmriAlani::TcKimlikNo));
    satir(2, 3, QStringLiteral("Banka Şube Adı"), k(OdemeEmriAlani::BankaSubeAdi));
    satir(3, 3, QStringLiteral("Banka Hesap Numarası"), k(OdemeEmriAlani::BankaHesapNo));
    satir(4, 3, QStringLiteral("Bağlı Olduğu Vergi Dairesi"), k(OdemeEmriAlani::VergiDairesi));
    ustBilgi->setColumnStretch(1, 1);
    ustBilgi->setColumnStretch(2, 1);
    ustBilgi->setColumnStretch(4, 1);
    ustBilgi->setColumnStretch(5, 1);

    auto* ekler = new QGroupBox(QStringLiteral("AÇIKLAMA VE EKLER"), this);
    ekler->setObjectName(QStringLiteral("FRA_EKLER"));
    auto* eklerDuzeni = new QVBoxLayout(ekler);
    for (OdemeEmriAlani a : {OdemeEmriAlani::Ek0, OdemeEmriAlani::Ek1, OdemeEmriAlani::Ek2}) {
        // The boxes were created for the panel itself; they move into the group box whose layout
        // places them.
        k(a)->setParent(ekler);
        eklerDuzeni->addWidget(k(a));
    }

    auto* onaylar = new QGroupBox(QStringLiteral("ONAYLAR"), this);
    onaylar->setObjectName(QStringLiteral("FRA_ONAYLAR"));
    auto* onayDuzeni = new QGridLayout(onaylar);
    const QList<std::tuple<QString, OdemeEmriAlani, OdemeEmriAlani>> onayBloklari = {
        {QStringLiteral("DÜZENLEYEN"), OdemeEmriAlani::Onay0, OdemeEmriAlani::Onay1},
        {QStringLiteral("HARCAMA YETKİLİSİ"), OdemeEmriAlani::Onay2, OdemeEmriAlani::Onay3},
        {QStringLiteral("MUHASEBE YETKİLİSİ"), OdemeEmriAlani::Onay4, OdemeEmriAlani::Onay5}};
    for (int i = 0; i < onayBloklari.size(); ++i) {
        const auto& [baslik, ad, unvan] = onayBloklari.at(i);
        auto* etiket = new QLabel(baslik, onaylar);
        etiket->setAlignment(Qt::AlignCenter);
        k(ad)->setParent(onaylar);
        k(unvan)->setParent(onaylar);
        k(ad)->setPlaceholderText(QStringLiteral("Adı Soyadı"));
        k(unvan)->setPlaceholderText(QStringLiteral("Unvanı"));
        onayDuzeni->addWidget(etiket, 0, i);
        onayDuzeni->addWidget(k(ad), 1, i);
        onayDuzeni->addWidget(k(unvan), 2, i);
    }

    m_islemFisi = new QCheckBox(QStringLiteral("Başlıkta Muhasebe İşlem Fişi Yazsın"), this);
    m_islemFisi->setObjectName(QStringLiteral("CHK_ISLEM_FISI"));

    // The column constants count from 1, hence the - 1 on each index into the widths.
    QList<double> genislikler(kOdemeEmriKolonSayisi, 5);
    genislikler[kBorcKolonu - 1] = 12;
    genislikler[kAlacakKolonu - 1] = 12;
    genislikler[kOdemeEmriKolonSayisi - 1] = 60;
    m_satirlar = SutunluListeIzgarasi(this, QStringLiteral("SPR_ODEME_EMRI"), OdemeEmriBasliklari(),
                                      genislikler);
    for (int kolon = 1; kolon <= kOdemeEmriKolonSayisi; ++kolon)
        m_satirlar->setColumnType(kolon, grid::CellType::Text);
    // These lines remain in the grid when no lines file exists or it cannot be loaded.
    satirlariYaz(OdemeEmriVarsayilanSatirlari());

    QPushButton* yazdir = DugmeOlustur(this, QStringLiteral("ÖDEME EMRİNİ YAZDIR"),
                                       QStringLiteral("CMD_ODEME_EMRI_YAZDIR"));
    QPushButton* kapat =
        DugmeOlustur(this, QStringLiteral("KAPAT"), QStringLiteral("CMD_ODEME_EMRI_KAPAT"));

    auto* orta = new QHBoxLayout;
    orta->addWidget(ekler, 1);
    orta->addWidget(onaylar, 2);
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_islemFisi);
    alt->addStretch(1);
    alt->addWidget(yazdir);
    alt->addWidget(kapat);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ustBilgi);
    duzen->addLayout(orta);
    duzen->addWidget(m_satirlar, 1);
    duzen->addLayout(alt);
    // Starts hidden; whoever owns the panel has to show it.
    setVisible(false);
}

QPushButton* OdemeEmriPaneli::dugme(const QString& ad) const
{
    // Searches the children by object name, such as CMD_ODEME_EMRI_KAPAT, and gives null when no
    // button bears that name.
    return findChild<QPushButton*>(ad);
}

void OdemeEmriPaneli::satirlariYaz(const QList<QStringList>& satirlar)
{
    // The grid is set to eight rows whatever the list's size. Missing lines or cells are written
    // as empty text, so nothing of the earlier contents remains.
    m_satirlar->setMaxRows(kOdemeEmriSatirSayisi);
    for (int satir = 1; satir <= kOdemeEmriSatirSayisi; ++satir)
        for (int kolon = 1; kolon <= kOdemeEmriKolonSayisi; ++kolon)
            m_satirlar->setText(satir, kolon, satirlar.value(satir - 1).value(kolon - 1));
}

QList<QStringList> OdemeEmriPaneli::satirlar() const
{
    QList<QStringList> liste;
    for (int satir = 1; satir <= kOdemeEmriSatirSayisi; ++satir) {
        QStringList h;
        for (int kolon = 1; kolon <= kOdemeEmriKolonSayisi; ++kolon)
            h << m_satirlar->text(satir, kolon);
        liste << h;
    }
    return liste;
}

QStringList OdemeEmriPaneli::degerler() const
{
    // The values come in array order, which is the order the settings file and
    // OdemeEmriBelgesi::alanlar expect.
    QStringList d;
    for (QLineEdit* k : m_kutular)
        d << k->text();
    return d;
}

void OdemeEmriPaneli::OdemeEmriAyarlariniOku()
{
    const QString yol = OdemeEmriSatirDosyasi();
    if (DosyaVarmi(yol)) {
        grid::SpreadGrid kayitli;
        if (kayitli.loadFromFile(yol)) {
            QList<QStringList> satirlar = this->satirlar();
            // The smaller of both sizes bounds the copy, since a larger stored grid would index
            // past the 8 × 17 list.
            for (int satir = 1; satir <= std::min(kayitli.maxRows(), kOdemeEmriSatirSayisi); ++satir)
                for (int kolon = 1; kolon <= std::min(kayitli.maxCols(), kOdemeEmriKolonSayisi);
                     ++kolon)
                    satirlar[satir - 1][kolon - 1] = kayitli.text(satir, kolon);
            satirlariYaz(satirlar);
        }
    }
    // Amounts are never taken from the file.
    OdemeEmriTutariniDoldur(false, 0);
    // The namespace is spelled out because the member function of the same name hides the free
    // one. The free function returns at most twenty values, so the index stays inside m_kutular;
    // boxes beyond the last value keep their text.
    const QStringList degerler = nuvri::OdemeEmriAyarlariniOku();
    for (int i = 0; i < degerler.size(); ++i)
        m_kutular[i]->setText(degerler.at(i));
}

bool OdemeEmriPaneli::OdemeEmriAyarlariniYaz()
{
    // The visible grid itself is what gets saved, so its amounts have to be cleared first. They
    // stay cleared afterwards, until OdemeEmriTutariniDoldur is called again with workplace rows.
    OdemeEmriTutariniDoldur(false, 0);
    QString hata;
    bool tamam = m_satirlar->saveToFile(OdemeEmriSatirDosyasi(), &hata);
    // The settings are written only after the lines were saved, so `hata` holds the reason of the
    // step that failed. When this second step fails, the new lines are already on disk.
    if (tamam)
        tamam = nuvri::OdemeEmriAyarlariniYaz(degerler(), &hata);
    if (!tamam)
        ui::messageBox(QStringLiteral("Ödeme emri bilgileri kaydedilemedi.\n\n") + hata,
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    return tamam;
}

void OdemeEmriPaneli::OdemeEmriTutariniDoldur(bool isletmeVar, double tutar)
{
    // Reads the whole grid, lets the free function change the two amount columns and writes
    // everything back, so typed codes and names survive.
    QList<QStringList> s = satirlar();
    nuvri::OdemeEmriTutariniDoldur(s, isletmeVar, tutar);
    satirlariYaz(s);
}

} // namespace nuvri
