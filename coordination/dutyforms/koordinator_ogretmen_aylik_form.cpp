// The monthly duty form window (Form 12).
#include "coordination/dutyforms/koordinator_ogretmen_aylik_form.h"

#include "coordination/dutyforms/GorevFormuDenetimleri.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/Aramalar.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

koordinator_ogretmen_aylik_form::koordinator_ogretmen_aylik_form(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("koordinator_ogretmen_aylik_form"),
                       QStringLiteral("Koordinator Öğretmenlerin Aylık Görev Formu"), parent),
      m_liste(ogrenciDb())
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Koordinatör Öğretmenlerin Aylık Görev Formu (Form 12)"));
    // The grid is only a view: m_liste holds the teachers, ogretmenleriGoster writes them out and
    // oku brings the ticks back.
    m_ogretmenler = GorevFormuOgretmenIzgarasi(this, QStringLiteral("v1"));
    IsaretCifti isaret(this, QStringLiteral("picSelect"), QStringLiteral("picDeselect"), m_ogretmenler);
    connect(m_ogretmenler, &grid::SpreadGrid::headerClicked, this,
            &koordinator_ogretmen_aylik_form::basligaGoreSirala);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("FraSiralama"));
    auto* sl = new QHBoxLayout(siralama);
    // The numbers are 1-based grid columns, passed to spread_sort as the first sort key.
    const QList<QPair<QString, int>> siralar = {{QStringLiteral("Ad'a göre"), 2},
                                                {QStringLiteral("Soyad'a göre"), 3},
                                                {QStringLiteral("Bölüm'e göre"), 5}};
    int n = 1;
    for (const auto& [metin, kolon] : siralar) {
        QRadioButton* r = GorevSecenegi(siralama, QStringLiteral("op") + QString::number(n++), metin);
        sl->addWidget(r);
        // `clicked` also fires for a button that is already chosen, so the same order can be
        // applied again after a header click has changed it. The column is copied into the lambda
        // because a structured binding cannot be captured directly in C++17.
        connect(r, &QRadioButton::clicked, this, [this, kolon = kolon] { spread_sort(kolon); });
    }

    QPushButton* devam = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("devam"));
    connect(devam, &QPushButton::clicked, this, &koordinator_ogretmen_aylik_form::ListeAl);
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CMD_CIKIS"));

    // The options panel Frame3, in front of the list when shown.
    m_panel = new QGroupBox(this);
    m_panel->setObjectName(QStringLiteral("Frame3"));
    m_panel->setAutoFillBackground(true);
    auto* pl = new QVBoxLayout(m_panel);
    auto* tur = new QHBoxLayout;
    m_dolu = GorevSecenegi(m_panel, QStringLiteral("op_dolu"), QStringLiteral("Dolu Liste"));
    m_bos = GorevSecenegi(m_panel, QStringLiteral("op_bos"), QStringLiteral("Boş Liste"));
    m_dolu->setChecked(true);
    // All four buttons share one parent and would otherwise exclude each other as a single set.
    // Two groups allow one list type and one paper size at once, and grouping the first pair
    // before A4 is checked keeps that from clearing "Dolu Liste".
    auto* turGrubu = new QButtonGroup(m_panel);
    turGrubu->addButton(m_dolu);
    turGrubu->addButton(m_bos);
    m_a4 = GorevSecenegi(m_panel, QStringLiteral("OPT_LISTE_TIPI_0"), QStringLiteral("A4"));
    m_a5 = GorevSecenegi(m_panel, QStringLiteral("OPT_LISTE_TIPI_1"), QStringLiteral("A5"));
    m_a4->setChecked(true);
    auto* kagitGrubu = new QButtonGroup(m_panel);
    kagitGrubu->addButton(m_a4);
    kagitGrubu->addButton(m_a5);
    for (QWidget* w : {static_cast<QWidget*>(m_dolu), static_cast<QWidget*>(m_bos), static_cast<QWidget*>(m_a4),
                       static_cast<QWidget*>(m_a5)})
        tur->addWidget(w);
    pl->addLayout(tur);
    m_barkod = GorevKutusu(m_panel, QStringLiteral("chkBarkod"), QStringLiteral("Barkod Bilgisi Listelerde Çıksın "));
    pl->addWidget(m_barkod);
    auto* form = new QFormLayout;
    m_ay = new QComboBox(m_panel);
    m_ay->setObjectName(QStringLiteral("CMB_AY"));
    Cmb_AyYukle(*m_ay);
    // `activated` reports only a choice made by the user, so filling the box does not change the
    // month.
    connect(m_ay, &QComboBox::activated, this, [](int i) { GorevFormuAySec(i); });
    form->addRow(QStringLiteral(" Görev Ayı"), m_ay);
    // The setting is just the starting text. What is typed here goes into the options of the next
    // print and is not written back by this window.
    m_yardimci = new QLineEdit(kurumAyarlari().gKoordMudur, m_panel);
    m_yardimci->setObjectName(QStringLiteral("wkoord_yardimci"));
    form->addRow(QStringLiteral(" Koordinatör Md. Yard."), m_yardimci);
    m_tarih = new QLineEdit(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), m_panel);
    m_tarih->setObjectName(QStringLiteral("wtarih"));
    form->addRow(QStringLiteral(" Liste Tarih"), m_tarih);
    m_tarih1 = TarihSecici(m_panel, QStringLiteral("Tarih1"), QDate::currentDate());
    m_tarih2 = TarihSecici(m_panel, QStringLiteral("Tarih2"), QDate::currentDate());
    form->addRow(QStringLiteral(" Başlangıç Tarihi"), m_tarih1);
    form->addRow(QStringLiteral(" Bitiş Tarihi"), m_tarih2);
    pl->addLayout(form);
    auto* dl = new QHBoxLayout;
    QPushButton* yazdir = DugmeOlustur(m_panel, QStringLiteral("YAZDIR"), QStringLiteral("CMD_YAZDIR"));
    QPushButton* eposta = DugmeOlustur(m_panel, QStringLiteral("E-POSTA GÖNDER"), QStringLiteral("CMD_EPOSTA_GONDER"));
    QPushButton* kapat = DugmeOlustur(m_panel, QStringLiteral("KAPAT"), QStringLiteral("CMD_KAPAT"));
    dl->addWidget(yazdir);
    dl->addWidget(eposta);
    dl->addWidget(kapat);
    pl->addLayout(dl);
    connect(yazdir, &QPushButton::clicked, this, [this] { Yazdir(false); });
    connect(eposta, &QPushButton::clicked, this, [this] { Yazdir(true); });
    // Closing only hides the panel, so its entries are still there when it is opened again.
    connect(kapat, &QPushButton::clicked, m_panel, &QWidget::hide);
    m_panel->adjustSize();
    // Hidden explicitly, since a child created before its window is shown would appear together
    // with it.
    m_panel->hide();

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    auto* ust = new QHBoxLayout;
    ust->addWidget(isaret.widget());
    ust->addWidget(siralama);
    ust->addStretch();
    ana->addLayout(ust);
    // The stretch factor gives the grid all spare height when the window is enlarged.
    ana->addWidget(m_ogretmenler, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(devam);
    alt->addWidget(cikis);
    ana->addLayout(alt);
    resize(1100, 640);

    // A database error is reported and the window still opens, showing whatever teachers m_liste
    // holds at that point.
    try {
        m_liste.ogretmen_yukle();
    } catch (const db::Error& hata) {
        GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("ogretmen_yukle"), true);
    }
    ogretmenleriGoster();
}

void koordinator_ogretmen_aylik_form::ogretmenleriGoster()
{
    CizelgeSatirlari satirlar;
    // Grid row r shows element r - 1 of the list. oku depends on that, so any reordering of the
    // list must be followed by this method.
    for (const GorevFormuOgretmeni& o : m_liste.ogretmenler)
        satirlar << GorevFormuOgretmenHucreleri(o);
    IzgarayaYaz(*m_ogretmenler, satirlar);
}

void koordinator_ogretmen_aylik_form::oku()
{
    // The grid counts from 1 and the vector from 0. Both limits are checked because the grid may
    // have more or fewer rows than there are teachers.
    for (int r = 1; r <= m_ogretmenler->maxRows() && r <= static_cast<int>(m_liste.ogretmenler.size()); ++r)
        m_liste.ogretmenler[static_cast<size_t>(r - 1)].isaretli = m_ogretmenler->isChecked(r, 1);
    AylikGorevSecenekleri& s = m_liste.secenekler;
    s.bosListe = m_bos->isChecked();
    s.a5 = m_a5->isChecked();
    s.barkod = m_barkod->isChecked();
    s.yardimci = m_yardimci->text();
    s.listeTarihi = m_tarih->text();
    s.ayMetni = m_ay->currentText();
}

void koordinator_ogretmen_aylik_form::spread_sort(int kolon)
{
    // Ascending by the column, then by the ones after it in turn, wrapping round to column 1.
    QList<int> sira;
    // Seven columns, each used once: column 5 gives 5, 6, 7, 1, 2, 3, 4, and column 2 gives 2 to
    // 7, then 1.
    for (int i = 0; i < 7; ++i)
        sira << (kolon - 1 + i) % 7 + 1;
    sirala(sira);
}

void koordinator_ogretmen_aylik_form::basligaGoreSirala(int kolon)
{
    // Clicks outside columns 1 to 9 are ignored. Equal cells are ordered by column 1, and what is
    // still equal keeps its present order.
    if (kolon >= 1 && kolon <= 9)
        sirala({kolon, 1});
}

void koordinator_ogretmen_aylik_form::sirala(const QList<int>& kolonlar)
{
    // The ticks must be read before the rows move; otherwise those set since the last read would
    // be lost when the grid is rewritten.
    oku();
    std::stable_sort(m_liste.ogretmenler.begin(), m_liste.ogretmenler.end(),
                     [&kolonlar](const GorevFormuOgretmeni& a, const GorevFormuOgretmeni& b) {
                         // The keys are the displayed cell texts, so numbers are compared as text
                         // too. value() gives an empty text for a column beyond the end, which
                         // makes such a key equal for both rows.
                         const QStringList x = GorevFormuOgretmenHucreleri(a);
                         const QStringList y = GorevFormuOgretmenHucreleri(b);
                         for (const int k : kolonlar) {
                             const int c = QString::localeAwareCompare(x.value(k - 1), y.value(k - 1));
                             if (c != 0)
                                 return c < 0;
                         }
                         // Rows equal in every key must give false, as the sort needs a strict
                         // order; the stable sort then leaves them as they were.
                         return false;
                     });
    ogretmenleriGoster();
}

void koordinator_ogretmen_aylik_form::ListeAl()
{
    oku();
    // Without a ticked teacher the method ends before the panel is shown.
    if (std::none_of(m_liste.ogretmenler.begin(), m_liste.ogretmenler.end(),
                     [](const GorevFormuOgretmeni& o) { return o.isaretli; })) {
        ui::messageBox(QStringLiteral("Lütfen koordinatör öğretmen seçiniz."));
        return;
    }
    m_panel->adjustSize();
    // Works out to x = 201 and y = 80 within the window. The width below is at least 412, or more
    // when the panel's contents need it.
    m_panel->move(3015 / 15, 3000 / 15 - 120);
    m_panel->setFixedWidth(std::max(6180 / 15, m_panel->sizeHint().width()));
    m_panel->show();
    // Brings the panel in front of the grid, which is its sibling and could otherwise cover it.
    m_panel->raise();
}

void koordinator_ogretmen_aylik_form::Yazdir(bool eposta)
{
    // Read again, because options and ticks may have changed since the panel was opened.
    oku();
    try {
        if (eposta) {
            GorevFormuPostaSonucu sonuc;
            {
                // The inner block ends the busy cursor before the result window appears; the print
                // branch does the same before its preview.
                ui::BusyCursor bekle;
                sonuc = AylikGorevPdfleriniYaz(m_liste);
            }
            GorevFormuPostalariniGoster(this, sonuc);
        } else {
            // The row range spans the whole grid, from 1 to the number of teachers, so the ticks
            // and not the range decide who is printed.
            m_liste.BAS_ROW = 1;
            m_liste.BIT_ROW = static_cast<int>(m_liste.ogretmenler.size());
            {
                ui::BusyCursor bekle;
                m_liste.ListeHazirla();
            }
            // With no rows prepared, no preview opens and no message is shown.
            if (!m_liste.Spr.empty()) {
                // The processor is a local built on the prepared rows and options, so it lasts
                // just for the preview call below.
                AylikGorevIsleyici isleyici(m_liste.Spr, m_liste.secenekler);
                CizelgeOnizle(AylikGorevDuzenAdi(m_liste.secenekler.a5), isleyici, QStringLiteral("FORM_12"), this);
            }
        }
    } catch (const db::Error& hata) {
        GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("Dolu_Liste"), true);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
    // Reached after a caught error as well, so the date boxes then show the range m_liste holds at
    // that moment.
    m_tarih1->setDate(m_liste.Tarih1);
    m_tarih2->setDate(m_liste.Tarih2);
}

}  // namespace nuvri
