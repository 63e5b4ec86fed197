// Shared pieces of the settings' record windows.
#include "settings/definitions/KayitOrtak.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"

#include <QCoreApplication>
#include <QWidget>

namespace nuvri {

QString YazmaHakkiYokMetni()
{
    return QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
}

bool YazmaHakkiKontrol()
{
    if (oturum().gYazmaHakki)
        return true;
    ui::messageBox(YazmaHakkiYokMetni(), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Uyarı"));
    return false;
}

QString UygulamaBasligi()
{
    const QString ad = QCoreApplication::applicationName();
    return ad.isEmpty() ? QStringLiteral("Nuvri") : ad;
}

ui::Answer KayitSorusu()
{
    return ui::messageBox(QStringLiteral("Bilgileriniz kayıt edilsin mi?"), ui::Buttons::YesNoCancel,
                          ui::Icon::Question, UygulamaBasligi());
}

void DegisiklikHatasiGoster(const QString& neYapilamadi, const db::Error& hata)
{
    ui::messageBox(neYapilamadi + QStringLiteral("\n") + hata.message() +
                       QStringLiteral("\nBilgilerde hiçbir değişiklik yapılmadı."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
}

QStringList AdListesi(db::Database& db, const QString& tablo, const QString& alan)
{
    // Table and column names come from the program's own tables, never from the user.
    QStringList adlar;
    for (const QVariantList& satir :
         db.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(alan, tablo)))
        adlar << NullTrim(satir.value(0));
    return adlar;
}

void IzgarayiKilitle(grid::SpreadGrid& izgara)
{
    for (int c = 1; c <= izgara.maxCols(); ++c)
        izgara.setLocked(-1, c, true);
}

void IzgaraBasliklari(grid::SpreadGrid& izgara, const QStringList& basliklar)
{
    izgara.setMaxCols(static_cast<int>(basliklar.size()));
    for (int c = 1; c <= basliklar.size(); ++c)
        izgara.setText(0, c, basliklar.at(c - 1));
}

void PaneliGoster(QWidget* panel, int solTwip, int ustTwip)
{
    // 15 twips to the pixel of a 96-dpi screen, the measure the panels were placed in.
    panel->move(solTwip / 15, ustTwip / 15);
    panel->adjustSize();
    panel->raise();
    panel->show();
}

int IzgaraSatiriBul(const grid::SpreadGrid& izgara, const QString& metin, int kolon)
{
    const QString aranan = TurkceBuyukHarf(metin.trimmed());
    for (int r = 1; r <= izgara.maxRows(); ++r)
        if (TurkceBuyukHarf(izgara.text(r, kolon).trimmed()) == aranan)
            return r;
    return 0;
}

}  // namespace nuvri
