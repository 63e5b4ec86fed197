// The tourism and health contract window.
#include "contracts/healthtourism/ogrenci_tip_sozlesme.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/ErrorBox.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BelgeMetinleri.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

const QString kRaporKlasoru = QStringLiteral("contracts");

// The pages of one run appended to the collector.
void sayfalariEkle(BaskiDuzenleri& duzenler, CalismaOgrencileri& ogrenciler, TipSozlesmeDuzeni duzen,
                   const TipSozlesmeGirdileri& girdiler, report::Collector& toplayici)
{
    // Each call builds a fresh handler for one layout and one student. It keeps its own copy of
    // the inputs but only a reference to ogrenciler, so the pages of one run share the same
    // student store.
    TipSozlesmeIsleyicisi isleyici(duzen, girdiler, ogrenciler);
    toplayici.append(duzenler.calistir(TipSozlesmeDuzeniAdi(duzen), &isleyici));
}

} // namespace

// kur() must come first, since the lines after it dereference the grids and boxes it creates. The
// proposed wage is only a starting value: it stays empty when the current month is not in the
// table, and the print later reads whatever the box then holds.
ogrenci_tip_sozlesme::ogrenci_tip_sozlesme(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_tip_sozlesme"), parent)
{
    kur();
    ac();
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(SinifListesi::BosMetinHaric); });
    m_ucret->setText(OnerilenOgrenciUcreti(QDate::currentDate(), donemAyTablosu()));
}

void ogrenci_tip_sozlesme::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Turizm/Sağlık Meslek Staj Sözleşmesi"));

    // Column 1 carries the tick and column 2 the class name. TumSiniflar writes the first and
    // OgrenciGoster reads the second, so their order is fixed.
    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v2"),
                                {QStringLiteral("SEÇ"), QStringLiteral("SINIFI")}, {4, 12});
    m_tumSiniflar = dugme(QStringLiteral("btn_allselect"), QStringLiteral("Tümünü İşaretli"));
    connect(m_tumSiniflar, &QPushButton::clicked, this, &ogrenci_tip_sozlesme::TumSiniflar);

    // The twelve widths belong to columns 1 to 12, the last one being tip_sutunu::Veli. A new
    // column needs a width here and a cell in TipSozlesmeOgrenciHucreleri at the same position.
    m_ogrenciler = IsaretIzgarasi(this, QStringLiteral("v1"), TipSozlesmeSutunBasliklari(),
                                  {3, 10, 14, 14, 7, 2, 26, 28, 13, 13, 11, 24});
    // Hiding the column instead of dropping it keeps the later ones in place: Isyeri stays 8 and
    // Veli stays 12, as Yazdir expects.
    m_ogrenciler->setColHidden(6, true);
    // Compared as text, "10" would come before "9"; student numbers have to sort by value.
    m_ogrenciler->setColumnSortsAsNumber(tip_sutunu::Numara, true);
    m_ogrenciResimleri = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect"),
                                              QStringLiteral("picDeselect"), this);

    m_baslangic = tarihKutusu(QStringLiteral("TxtSozlesmeTar_0"));
    // A plain box, unlike the start date made by tarihKutusu. girdiler() passes its text on
    // unparsed, so the contract gets exactly what was typed.
    m_bitis = new QLineEdit(this);
    m_bitis->setObjectName(QStringLiteral("TxtSozlesmeTar_1"));
    ui::setMinimumChars(m_bitis, 10);
    m_ucret = new QLineEdit(this);
    m_ucret->setObjectName(QStringLiteral("txtOgrenciUcret"));
    ui::setMinimumChars(m_ucret, 10);
    auto* kutular = new QFormLayout;
    kutular->addRow(QStringLiteral("Sözleşme Başlangiç Tarihi"), m_baslangic);
    kutular->addRow(QStringLiteral("Sözleşme Bitiş Tarihi"), m_bitis);
    kutular->addRow(QStringLiteral("Öğrenciye Ödenecek Ücret"), m_ucret);

    // The hand-over labels: the number and the parent of the student being printed.
    m_numara = new QLabel(this);
    m_numara->setObjectName(QStringLiteral("Label2"));
    // Hidden until a tourism run, when Yazdir shows it as the progress display. Label4 below stays
    // hidden and only carries its text to girdiler().
    m_numara->hide();
    m_veli = new QLabel(this);
    m_veli->setObjectName(QStringLiteral("Label4"));
    m_veli->hide();

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* tip1 = dugme(QStringLiteral("CmdTip1"), QStringLiteral("Sağlık Tip1 Yazdır"));
    QPushButton* tip2 = dugme(QStringLiteral("CmdTip2"), QStringLiteral("Sağlık Tip2 Yazdır"));
    QPushButton* tip3 = dugme(QStringLiteral("CmdTip3"), QStringLiteral("Turizm Yazdır"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1_0"));
    connect(goster, &QPushButton::clicked, this, &ogrenci_tip_sozlesme::OgrenciGoster);
    connect(tip1, &QPushButton::clicked, this, [this] { Yazdir(TipSozlesmeDuzeni::SaglikTip1); });
    connect(tip2, &QPushButton::clicked, this, [this] { Yazdir(TipSozlesmeDuzeni::SaglikTip2); });
    // TurizmOn stands for the whole tourism contract here; Yazdir adds the TurizmArka page itself.
    connect(tip3, &QPushButton::clicked, this, [this] { Yazdir(TipSozlesmeDuzeni::TurizmOn); });

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    auto* sinifAlti = new QHBoxLayout;
    sinifAlti->addWidget(m_tumSiniflar);
    sinifAlti->addWidget(goster);
    sol->addLayout(sinifAlti);

    auto* sag = new QVBoxLayout;
    sag->addLayout(kutular);
    sag->addWidget(m_numara);
    sag->addWidget(m_veli);
    sag->addStretch();

    auto* ust = new QHBoxLayout;
    ust->addLayout(sol, 1);
    ust->addLayout(sag, 2);

    auto* alt = new QHBoxLayout;
    alt->addWidget(m_ogrenciResimleri);
    alt->addStretch();
    alt->addWidget(tip1);
    alt->addWidget(tip2);
    alt->addWidget(tip3);
    alt->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 2);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(alt);
    resize(1100, 700);

    const QList<QWidget*> sira{m_siniflar, m_tumSiniflar, goster, m_baslangic, m_bitis, m_ucret,
                               m_ogrenciler, tip1, tip2, tip3, cikis};
    // Each pass links a widget to the one before it, so the loop starts at 1: the eleven widgets
    // give ten links.
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(sira.at(i - 1), sira.at(i));
}

void ogrenci_tip_sozlesme::TumSiniflar()
{
    // The flag follows this button, not the ticks in the grid. It starts as false, so the first
    // click ticks every class even if some were already ticked by hand, and the second clears them
    // all.
    m_tumuSecili = !m_tumuSecili;
    const QString isaret = m_tumuSecili ? QStringLiteral("1") : QStringLiteral("0");
    // Grid rows count from 1; row 0 holds the heads and must not be overwritten.
    for (int satir = 1; satir <= m_siniflar->maxRows(); ++satir)
        m_siniflar->setText(satir, 1, isaret);
    // The caption names what the next click will do, so it is chosen after the flag has been
    // flipped.
    m_tumSiniflar->setText(m_tumuSecili ? QStringLiteral("Tümünü Kaldır")
                                        : QStringLiteral("Tümünü Seç"));
}

void ogrenci_tip_sozlesme::OgrenciGoster()
{
    OgrenciSorgusu sorgu;
    // The keys come from column 2 of the class grid and are matched against ogr_sinif.
    sorgu.seviyeler = {{QStringLiteral("ogr_sinif"), IsaretliAnahtarlar(*m_siniflar, 2)}};
    sorgu.siralama = QStringLiteral("Ogr_Adi");
    ogrencileriListele(*m_ogrenciler, sorgu, &TipSozlesmeOgrenciHucreleri, false);
    // The listed rows arrive unticked, and the picture pair is given the same "0" state once they
    // are in.
    m_ogrenciResimleri->eslestir(QStringLiteral("0"));
}

TipSozlesmeGirdileri ogrenci_tip_sozlesme::girdiler() const
{
    // The order must follow the fields of TipSozlesmeGirdileri: number, parent, start, end, wage.
    // All five are strings, so two swapped values would still compile and print in the wrong
    // place. The first two come from the labels, so Yazdir has to set those before it calls this.
    return {m_numara->text(), m_veli->text(), m_baslangic->text(), m_bitis->text(),
            m_ucret->text()};
}

void ogrenci_tip_sozlesme::Yazdir(TipSozlesmeDuzeni duzen)
{
    const bool turizm = duzen == TipSozlesmeDuzeni::TurizmOn;
    // Without a ticked student the method ends here, before any layout is checked or label shown.
    if (IsaretliSatirlar(*m_ogrenciler).isEmpty())
        return;
    // Both tourism layouts are named up front, so a refusal for either page stops the run before
    // the first student and no contract comes out with only its front.
    const QStringList basilacaklar =
        turizm ? QStringList{TipSozlesmeDuzeniAdi(TipSozlesmeDuzeni::TurizmOn),
                             TipSozlesmeDuzeniAdi(TipSozlesmeDuzeni::TurizmArka)}
               : QStringList{TipSozlesmeDuzeniAdi(duzen)};
    if (!BelgeMetinleriniDenetle(kRaporKlasoru, basilacaklar))
        return;
    // These two live outside the row callback so that all the students of the run share them.
    // ogrenciler must also outlive the handlers, which hold it by reference.
    BaskiDuzenleri duzenler(kRaporKlasoru);
    CalismaOgrencileri ogrenciler;
    // The tourism print shows the number of the student being printed.
    BaskiGostergesi gosterge;
    if (turizm) {
        gosterge.durum = m_numara;
        m_numara->show();
    }
    try {
        IsaretliSatirlaraBas(
            *m_ogrenciler, tip_sutunu::Numara,
            [&](int satir, report::Collector& toplayici) {
                // The label is the channel to the handler: girdiler() reads the number back from
                // it, so it has to be set before any page of this row is made.
                m_numara->setText(m_ogrenciler->text(satir, tip_sutunu::Numara).trimmed());
                // A ticked row with a blank number adds no page, and the callback simply returns
                // for it.
                if (m_numara->text().isEmpty())
                    return;
                // A health contract is a single page, and its handler loads the workplace itself,
                // so neither the workplace card nor Label4 is touched for it.
                if (!turizm) {
                    sayfalariEkle(duzenler, ogrenciler, duzen, girdiler(), toplayici);
                    return;
                }
                // Both tourism pages use the loaded workplace card, so it must be this student's
                // before either is made. Front and back are appended together: two ticked students
                // give front 1, back 1, front 2, back 2.
                IsletmeBilgileriYukle(m_ogrenciler->text(satir, tip_sutunu::Isyeri).trimmed());
                m_veli->setText(m_ogrenciler->text(satir, tip_sutunu::Veli));
                sayfalariEkle(duzenler, ogrenciler, TipSozlesmeDuzeni::TurizmOn, girdiler(), toplayici);
                sayfalariEkle(duzenler, ogrenciler, TipSozlesmeDuzeni::TurizmArka, girdiler(), toplayici);
            },
            gosterge, this);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    } catch (const db::Error& hata) {
        okumaHatasi(hata);
    }
    // Reached after a finished run and after either caught error, so no student number stays on
    // the window. For the health contracts the label was never shown, and hiding it again changes
    // nothing.
    m_numara->clear();
    m_numara->hide();
}

// Yazdir also calls this hook directly, so a database error during the print is shown in the same
// form as one reported through the base class.
void ogrenci_tip_sozlesme::okumaHatasi(const db::Error& hata)
{
    GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("ogrenci_tip_sozlesme"),
                     true);
}

} // namespace nuvri
