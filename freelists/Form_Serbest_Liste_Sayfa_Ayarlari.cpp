/*
 * Collects the page settings of a free list and turns them into a page renderer ready to show. The
 * constructor builds the controls, fills them with opening values and then with the settings
 * stored under the list's name. ayarlariGoster and ayarlar carry a SayfaAyarlari to and from the
 * controls. Hazirla reads them back, stores them, compares the table's width with the paper's,
 * asks the user when the table does not fit, and creates the renderer.
 */
#include "freelists/Form_Serbest_Liste_Sayfa_Ayarlari.h"

#include "core/lib/PencereAraclari.h"
#include "core/startup/OturumBilgisi.h"
#include "freelists/Form_Serbest_Liste.h"
#include "freelists/Form_Serbest_Listeleme.h"
#include "freelists/SerbestListeDeposu.h"
#include "platform/db/TurkishCollation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace nuvri::freelists {

namespace {

// The position in this list is also the index in both paper boxes. An unknown code gives indexOf
// -1, which the callers raise to 0, so A4 is shown.
const QStringList kKagitKodlari = {QStringLiteral("A4"), QStringLiteral("GF"), QStringLiteral("DF")};

// "UYARI": fit the table or pick another paper.
std::pair<bool, QString> sigdirmaSor(QWidget* ust, const QString& kagit)
{
    QDialog soru(ust);
    soru.setObjectName(QStringLiteral("Form_Serbest_Liste_Secim"));
    soru.setWindowTitle(QStringLiteral("UYARI"));
    auto* sigdir = new QRadioButton(QStringLiteral("Sığdır"), &soru);
    auto* degistir = new QRadioButton(QStringLiteral("Kagit Türünü Değiştir"), &soru);
    sigdir->setChecked(true);
    auto* kagitlar = new QComboBox(&soru);
    for (const QString& kod : kKagitKodlari)
        kagitlar->addItem(KagitTuruBul(kod).metin, kod);
    kagitlar->setCurrentIndex(std::max(0, int(kKagitKodlari.indexOf(kagit))));
    // The paper box opens only with the second choice; it starts on the paper already set.
    kagitlar->setEnabled(false);
    QObject::connect(degistir, &QRadioButton::toggled, kagitlar, &QComboBox::setEnabled);
    auto* tamam = DugmeOlustur(&soru, QStringLiteral("Tamam"), QStringLiteral("Cmd_Tamam"));
    QObject::connect(tamam, &QPushButton::clicked, &soru, &QDialog::accept);
    auto* duzen = new QVBoxLayout(&soru);
    duzen->addWidget(new QLabel(QStringLiteral("Dökümünü istediğiniz liste kağıda sığmıyor."), &soru));
    duzen->addWidget(sigdir);
    duzen->addWidget(degistir);
    duzen->addWidget(kagitlar);
    duzen->addWidget(tamam);
    // The result of exec is not looked at: closing the window in another way counts as the choice
    // marked at that moment, which at the start is to fit the table.
    soru.exec();
    return {sigdir->isChecked(), kagitlar->currentData().toString()};
}

}  // namespace

Form_Serbest_Liste_Sayfa_Ayarlari::Form_Serbest_Liste_Sayfa_Ayarlari(int kopya, Form_Serbest_Listeleme* form,
                                                                     const grid::SpreadGrid* Sp_Ismi, QWidget* parent)
    : QDialog(parent), m_kopya(kopya), m_form(form), m_izgara(Sp_Ismi)
{
    // Copy 1 has the plain name, copy 2 ends in 1 and copy 3 in 2.
    setObjectName(kopya <= 1 ? QStringLiteral("Form_Serbest_Liste_Sayfa_Ayarlari")
                             : QStringLiteral("Form_Serbest_Liste_Sayfa_Ayarlari%1").arg(kopya - 1));
    setWindowTitle(QStringLiteral("Sayfa Ayarları"));
    // The question is held as a replaceable function, so a caller can answer it without a modal
    // window. Hazirla calls it only through this member.
    sigdirmaSorusu = [this](const QString& kagit) { return sigdirmaSor(this, kagit); };

    auto* duzen = new QGridLayout(this);
    int satir = 0;
    const auto kutu = [this](const QString& yazi) { return new QCheckBox(yazi, this); };
    // Creates one text row and puts its box and its check box into the members passed by
    // reference. satir moves on only with the last widget, so all three land in the same row.
    const auto metinSatiri = [&](const QString& etiket, QLineEdit*& kutuAlani, QCheckBox*& herSayfaya) {
        kutuAlani = new QLineEdit(this);
        herSayfaya = kutu(QStringLiteral("Her Sayfaya"));
        duzen->addWidget(new QLabel(etiket, this), satir, 0);
        duzen->addWidget(kutuAlani, satir, 1, 1, 3);
        duzen->addWidget(herSayfaya, satir++, 4);
    };
    metinSatiri(QStringLiteral("Üst Başlık"), m_ustBaslik, m_ustHer);
    metinSatiri(QStringLiteral("Alt Başlık"), m_altBaslik, m_altHer);
    metinSatiri(QStringLiteral("Tarih"), m_tarih, m_tarihHer);
    m_ustBaslik->setObjectName(QStringLiteral("Txt_Ust_Baslik"));
    m_altBaslik->setObjectName(QStringLiteral("Txt_Alt_Baslik"));
    m_tarih->setObjectName(QStringLiteral("Txt_Tarih"));
    // The mask keeps its dots even when nothing is typed, so an empty date reads as \"..\"; tarih
    // turns that into an empty string.
    m_tarih->setInputMask(QStringLiteral("99.99.9999;_"));
    m_kagit = new QComboBox(this);
    m_kagit->setObjectName(QStringLiteral("Cmb_Kagit_Turu"));
    for (const QString& kod : kKagitKodlari)
        m_kagit->addItem(KagitTuruBul(kod).metin, kod);
    duzen->addWidget(new QLabel(QStringLiteral("Kağıt Türü"), this), satir, 0);
    duzen->addWidget(m_kagit, satir++, 1, 1, 2);
    const char* kenarlar[] = {"Sol", "Sağ", "Üst", "Alt"};
    const char* adlar[] = {"Txt_Sol_Bosluk", "Txt_Sag_Bosluk", "Txt_Ust_Bosluk", "Txt_Alt_Bosluk"};
    for (int i = 0; i < 4; ++i) {
        m_kenar[i] = new QLineEdit(this);
        m_kenar[i]->setObjectName(QString::fromLatin1(adlar[i]));
        // Lets through digits with at most one dot, so 12.5 can be typed but not 12,5 or a minus
        // sign. Empty text also passes, which is why the handler below watches for it.
        m_kenar[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), m_kenar[i]));
        duzen->addWidget(new QLabel(QString::fromUtf8(kenarlar[i]) + QStringLiteral(" Boşluk"), this), satir, 0);
        duzen->addWidget(m_kenar[i], satir, 1);
        duzen->addWidget(new QLabel(QStringLiteral("mm."), this), satir++, 2);
        // Runs over all four boxes and uses m_hazirla, which is created further down. No margin
        // text may therefore be set before the button exists; the first one comes from
        // ayarlariGoster. While that fills the boxes one by one the button is off, and the fourth
        // value turns it on.
        connect(m_kenar[i], &QLineEdit::textChanged, this, [this] {
            bool dolu = true;
            for (auto* k : m_kenar)
                dolu = dolu && !k->text().isEmpty();
            m_hazirla->setEnabled(dolu);
        });
    }
    m_ortala = kutu(QStringLiteral("Çizelge Ortalansın."));
    m_siraNo = kutu(QStringLiteral("Sıra Numarası Verilsin."));
    m_basliklar = kutu(QStringLiteral("Liste Başlıkları Kullanılsın."));
    m_basliklarHer = kutu(QStringLiteral("Her Sayfaya"));
    m_sayfaNo = kutu(QStringLiteral("Sayfa Numarası Var"));
    m_sayfaNoUst = kutu(QStringLiteral("Üst"));
    m_sayfaNoAlt = kutu(QStringLiteral("Alt"));
    duzen->addWidget(m_ortala, satir++, 0, 1, 3);
    duzen->addWidget(m_siraNo, satir++, 0, 1, 3);
    duzen->addWidget(m_basliklar, satir, 0, 1, 3);
    duzen->addWidget(m_basliklarHer, satir++, 3, 1, 2);
    duzen->addWidget(m_sayfaNo, satir, 0, 1, 3);
    duzen->addWidget(m_sayfaNoUst, satir, 3);
    duzen->addWidget(m_sayfaNoAlt, satir++, 4);
    // toggled fires only when the state changes, so ayarlariGoster also sets the enabled state of
    // these dependent boxes itself.
    connect(m_basliklar, &QCheckBox::toggled, m_basliklarHer, &QCheckBox::setEnabled);
    connect(m_sayfaNo, &QCheckBox::toggled, m_sayfaNoUst, &QCheckBox::setEnabled);
    connect(m_sayfaNo, &QCheckBox::toggled, m_sayfaNoAlt, &QCheckBox::setEnabled);
    m_hazirla = DugmeOlustur(this, QStringLiteral("Hazırla"), QStringLiteral("Cmd_Hazirla"));
    duzen->addWidget(m_hazirla, satir, 3, 1, 2);
    connect(m_hazirla, &QPushButton::clicked, this, [this] {
        if (auto* renderer = Hazirla()) {
            // With this attribute exec deletes the renderer when it returns, so it must not be
            // touched afterwards. If Hazirla gives null, this dialog simply stays open.
            renderer->setAttribute(Qt::WA_DeleteOnClose);
            renderer->showMaximized();
            renderer->exec();
            accept();
        }
    });

    // Opening values, then the list's stored settings (read from the workplace file).
    SayfaAyarlari acilis;
    acilis.kagit = QStringLiteral("DF");
    acilis.basliklar = false;
    ayarlariGoster(acilis);
    m_ustBaslik->selectAll();
    if (!listeAdi().isEmpty()) {
        SerbestListeDeposu isletmeDosyasi(oturum().gProgramYolu, SerbestListeKonusu::isletme());
        if (const auto kayitli = isletmeDosyasi.dokumOku(listeAdi()))
            ayarlariGoster(*kayitli);
    }
    // ayarlariGoster does not touch the date box, so the date is today's on each opening, whatever
    // was stored.
    m_tarih->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

QString Form_Serbest_Liste_Sayfa_Ayarlari::listeAdi() const
{
    return m_form ? m_form->Aktif_Liste_Adi : QString();
}

void Form_Serbest_Liste_Sayfa_Ayarlari::ayarlariGoster(const SayfaAyarlari& a)
{
    m_ustBaslik->setText(a.ustBaslik);
    m_altBaslik->setText(a.altBaslik);
    m_ustHer->setChecked(a.ustBaslikHerSayfaya);
    m_altHer->setChecked(a.altBaslikHerSayfaya);
    m_tarihHer->setChecked(a.tarihHerSayfaya);
    m_kagit->setCurrentIndex(std::max(0, int(kKagitKodlari.indexOf(a.kagit))));
    // The order left, right, top, bottom must match m_kenar and the reading in ayarlar.
    // QString::number writes a dot as decimal sign, which the validator of the boxes accepts.
    const double kenar[] = {a.sol, a.sag, a.ust, a.alt};
    for (int i = 0; i < 4; ++i)
        m_kenar[i]->setText(QString::number(kenar[i]));
    m_ortala->setChecked(a.ortala);
    m_siraNo->setChecked(a.siraNo);
    m_basliklar->setChecked(a.basliklar);
    m_basliklarHer->setChecked(a.basliklarHerSayfaya);
    m_basliklarHer->setEnabled(a.basliklar);
    m_sayfaNo->setChecked(a.sayfaNo);
    m_sayfaNoUst->setChecked(a.sayfaNoUst);
    m_sayfaNoAlt->setChecked(a.sayfaNoAlt);
    m_sayfaNoUst->setEnabled(a.sayfaNo);
    m_sayfaNoAlt->setEnabled(a.sayfaNo);
}

QString Form_Serbest_Liste_Sayfa_Ayarlari::tarih() const
{
    // Only a wholly empty date becomes an empty string; a partly typed one is passed on as it
    // stands.
    return m_tarih->text() == QStringLiteral("..") ? QString() : m_tarih->text();
}

SayfaAyarlari Form_Serbest_Liste_Sayfa_Ayarlari::ayarlar() const
{
    // sigdirma has no control here and keeps its default; Hazirla sets it when the table is to be
    // shrunk.
    SayfaAyarlari a;
    a.kagit = m_kagit->currentData().toString();
    a.ustBaslik = m_ustBaslik->text().trimmed();
    a.altBaslik = m_altBaslik->text().trimmed();
    a.ustBaslikHerSayfaya = m_ustHer->isChecked();
    a.altBaslikHerSayfaya = m_altHer->isChecked();
    a.tarih = tarih();
    a.tarihHerSayfaya = m_tarihHer->isChecked();
    a.sol = db::leadingNumber(m_kenar[0]->text());
    a.sag = db::leadingNumber(m_kenar[1]->text());
    a.ust = db::leadingNumber(m_kenar[2]->text());
    a.alt = db::leadingNumber(m_kenar[3]->text());
    a.ortala = m_ortala->isChecked();
    a.siraNo = m_siraNo->isChecked();
    a.basliklar = m_basliklar->isChecked();
    a.basliklarHerSayfaya = m_basliklarHer->isChecked();
    a.sayfaNo = m_sayfaNo->isChecked();
    a.sayfaNoUst = m_sayfaNoUst->isChecked();
    a.sayfaNoAlt = m_sayfaNoAlt->isChecked();
    return a;
}

Form_Serbest_Liste* Form_Serbest_Liste_Sayfa_Ayarlari::Hazirla()
{
    SayfaAyarlari ayar = ayarlar();
    // Stored before the fit question, so a shrink factor or another paper chosen there applies to
    // this renderer only and is not written to the list's settings.
    if (m_form)
        m_form->Db_Listeler().dokumYaz(listeAdi(), ayar);
    if (!m_izgara)
        return nullptr;
    // Width left between the side margins, in millimetres: a paper of 210 with margins of 10 and
    // 10 leaves 190.
    const double kullanilabilir = KagitTuruBul(ayar.kagit).genislikMm - ayar.sol - ayar.sag;
    const double cizelge = CizelgeGenisligi(ayar, *m_izgara);
    Sig_Orn = 1;
    // A table exactly as wide as the space also brings up the question. The test for a width above
    // 0 keeps an empty table from a division by zero.
    if (cizelge > 0 && kullanilabilir <= cizelge) {
        // For 190 mm of space and a table of 250 mm the factor is 0.76.
        Sig_Orn = kullanilabilir / cizelge;
        const auto [sigdir, kagit] = sigdirmaSorusu(ayar.kagit);
        if (sigdir) {
            ayar.sigdirma = Sig_Orn;
        } else {
            // The paper box follows the answer, so the dialog shows the paper in use. sigdirma is
            // left alone here, and Sig_Orn still holds the ratio for the former paper.
            ayar.kagit = KagitTuruBul(kagit).kod;
            m_kagit->setCurrentIndex(std::max(0, int(kKagitKodlari.indexOf(ayar.kagit))));
        }
    }
    // The renderer is a child of this dialog, so it goes with it at the latest if the caller does
    // not delete it earlier.
    auto* renderer = new Form_Serbest_Liste(this);
    renderer->Hazirla(m_izgara, ayar);
    return renderer;
}

}  // namespace nuvri::freelists
