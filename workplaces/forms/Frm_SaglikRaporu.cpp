// The student health report request window.
#include "workplaces/forms/Frm_SaglikRaporu.h"

#include "core/settings/OgrenciAramalari.h"
#include "students/documents/BelgeFotograflari.h"
#include "workplaces/forms/FormYardimcilari.h"
#include "workplaces/forms/HatirlananMetinler.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Collects a student's details and the wording of a letter, then previews the health report
// request. A looked-up number fills the student boxes and the photo, while the four letter boxes
// come from the remembered settings and are left alone by the lookup. bilgi() gathers what the
// boxes hold at the moment of printing, so corrections typed over the looked-up values reach the
// letter without touching the student's record. ayarYaz() stores the four letter texts both before
// the preview and in the exit steps.
Frm_SaglikRaporu::Frm_SaglikRaporu(QWidget* parent)
    : OgrenciFormPenceresi(QStringLiteral("Frm_SaglikRaporu"), QStringLiteral("ÖĞRENCİ SAĞLIK RAPORU"),
                           parent)
{
    m_adiSoyadi = kutu("TXT_ADI_SOYADI");
    m_dogumYeri = kutu("TXT_DOGUM_YERI");
    m_alani = kutu("TXT_ALANI");
    m_adresi = kutu("TXT_ADRESI");
    m_sayi = kutu("TXT_SAYI");
    m_konu = kutu("TXT_KONU");
    m_kurum = kutu("TXT_SAGLIK_KURUMU");
    m_sebep = kutu("TXT_MUAYENE_SEBEBI");
    m_foto = new QLabel(this);
    m_foto->setObjectName(QStringLiteral("wfoto"));
    m_foto->setFixedSize(110, 140);
    m_foto->setFrameShape(QFrame::Box);
    m_foto->setAlignment(Qt::AlignCenter);

    auto* izgara = new QGridLayout;
    int satir = 0;
    // Adds one labelled row and moves on to the next. It captures satir by reference, so the order
    // of the calls is the order of the rows.
    auto ekle = [&](const QString& baslik, QWidget* w) {
        izgara->addWidget(new QLabel(baslik, this), satir, 0);
        izgara->addWidget(w, satir, 1);
        ++satir;
    };
    ekle(QStringLiteral(" Öğrenci No"), m_no);
    izgara->addWidget(m_sec, 0, 2);
    ekle(QStringLiteral(" Adı ve Soyadı"), m_adiSoyadi);
    ekle(QStringLiteral(" Doğum Yeri ve Tarihi"), m_dogumYeri);
    ekle(QStringLiteral(" Alanı"), m_alani);
    ekle(QStringLiteral(" Adresi"), m_adresi);
    ekle(QStringLiteral(" Tarih"), m_tarih);
    ekle(QStringLiteral(" Sayı"), m_sayi);
    ekle(QStringLiteral(" Konu"), m_konu);
    ekle(QStringLiteral(" Sağlık Kurumu"), m_kurum);
    ekle(QStringLiteral(" Muayene Sebebi"), m_sebep);
    // Spans rows 1 to 5 of the third column, below m_sec in row 0 and beside the rows from the
    // name to the date.
    izgara->addWidget(m_foto, 1, 2, 5, 1, Qt::AlignTop | Qt::AlignHCenter);
    izgara->setColumnStretch(1, 1);
    for (QLineEdit* k : {m_adiSoyadi, m_dogumYeri, m_alani, m_adresi, m_sayi, m_konu, m_kurum, m_sebep})
        k->setMinimumWidth(320);
    m_ana->addLayout(izgara);

    dugmeleriEkle({m_adiSoyadi, m_dogumYeri, m_alani, m_adresi, m_tarih, m_sayi, m_konu, m_kurum, m_sebep});

    auto* zincir = new TusZinciri(this);
    const QList<QWidget*> ogrenciZinciri{m_adiSoyadi, m_dogumYeri, m_alani, m_adresi, m_tarih};
    const QList<QWidget*> mektupZinciri{m_tarih, m_sayi, m_konu, m_kurum, m_sebep};
    // The two lists meet at m_tarih, so the backward links run unbroken from the reason up to the
    // name. Nine fields give eight backward links.
    for (const auto& z : {ogrenciZinciri, mektupZinciri})
        for (int i = 0; i + 1 < z.size(); ++i) {
            // The date box gets no forward link: m_adresi leads to it, but the forward chain
            // starts again at m_sayi. That leaves seven forward links.
            if (z.at(i) != m_tarih)
                zincir->ileri(z.at(i), z.at(i + 1));
            zincir->geri(z.at(i + 1), z.at(i));
        }

    // The array has no field names: 0 is the number, 1 the subject, 2 the institution and 3 the
    // reason. ayarYaz() must write them in the same order.
    const SaglikRaporuAyarlari ayarlar = SaglikRaporuAyarOku();
    m_sayi->setText(ayarlar[0]);
    m_konu->setText(ayarlar[1]);
    m_kurum->setText(ayarlar[2]);
    m_sebep->setText(ayarlar[3]);
    ac();
    m_no->setFocus();
}

void Frm_SaglikRaporu::fotoGoster(const QString& yol)
{
    // The path is kept for bilgi(), which passes it to the letter; the label only shows a scaled
    // copy.
    m_fotoYolu = yol;
    const QPixmap resim(yol);
    // An empty path gives a null pixmap, which clears the label. Otherwise the picture is fitted
    // without distortion: 220 x 140 pixels in the 110 x 140 label become 110 x 70.
    m_foto->setPixmap(resim.isNull() ? QPixmap()
                                     : resim.scaled(m_foto->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
}

void Frm_SaglikRaporu::RaporOgrenciBul()
{
    // Only the looked-up fields are emptied; the date and the letter's wording carry over from one
    // student to the next.
    for (QLineEdit* k : {m_adiSoyadi, m_dogumYeri, m_alani, m_adresi})
        k->clear();
    fotoGoster(QString());
    oku([this] {
        const BelgeOgrencisi o = BelgeOgrencisiBul(m_no->text());
        // Returning here leaves the fields empty. It also guards the dereference of o.kayit() at
        // the end.
        if (!o.bulundu())
            return;
        fotoGoster(OgrenciFotoHerUzanti(o.metin(QStringLiteral("Ogr_Mernis"))));
        m_adiSoyadi->setText(o.metin(QStringLiteral("Ogr_Adi")) + QLatin1Char(' ') +
                             o.metin(QStringLiteral("ogr_Soyadi")));
        m_dogumYeri->setText(o.metin(QStringLiteral("ogr_nufus_dogum_yeri")) + QStringLiteral(" / ") +
                             o.tarih(QStringLiteral("ogr_dogum_tarihi")));
        m_alani->setText(o.metin(QStringLiteral("ogr_bolum_adi")));
        m_adresi->setText(OgrenciAdresi(*o.kayit()));
    });
}

SaglikRaporuBilgisi Frm_SaglikRaporu::bilgi() const
{
    SaglikRaporuBilgisi b;
    b.ogrenciNo = m_no->text();
    b.adiSoyadi = m_adiSoyadi->text();
    b.dogumYeri = m_dogumYeri->text();
    b.alani = m_alani->text();
    b.adresi = m_adresi->text();
    b.tarih = m_tarih->date();
    b.sayi = m_sayi->text();
    b.konu = m_konu->text();
    b.saglikKurumu = m_kurum->text();
    b.muayeneSebebi = m_sebep->text();
    b.fotoYolu = m_fotoYolu;
    return b;
}

void Frm_SaglikRaporu::ayarYaz()
{
    SaglikRaporuAyarYaz({m_sayi->text(), m_konu->text(), m_kurum->text(), m_sebep->text()});
}

void Frm_SaglikRaporu::Yazdir()
{
    // The outcome of the write is not consulted, so the preview opens even if the settings file
    // cannot be written.
    ayarYaz();
    AR_SaglikRaporu isleyici(bilgi());
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("AR_SaglikRaporu"), isleyici,
                  QStringLiteral("OGRENCI_SAGLIK_RAPORU"), this);
}

void Frm_SaglikRaporu::cikisAdimlari()
{
    ayarYaz();
}

} // namespace nuvri
