// Shared pieces of the report-preview and grid-export tests: a data root in a temporary
// folder, dialogs that also record what the save dialog proposed, a recorder that takes the
// place of the desktop's default program, and a small list report.
#pragma once

#include "core/startup/OturumBilgisi.h"
#include "platform/report/Report.h"
#include "platform/report/ReportHandler.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

namespace nuvri::test {

// The data root points at a fresh folder for the test's lifetime.
class GeciciVeriKoku {
public:
    GeciciVeriKoku();
    ~GeciciVeriKoku();
    QString yol() const { return m_klasor.path(); }
    QString dosya(const QString& ad) const { return m_klasor.file(ad); }

private:
    TempFolder m_klasor;
    QString m_onceki;
};

class KaydedenDialoglar : public ui::ScriptedDialogs {
public:
    struct KayitSorusu {
        QString baslik;
        QString oneri;
        QString filtre;
    };
    QString saveFile(const QString& title, const QString& suggested, const QString& filter) override;
    QList<KayitSorusu> kayitSorulari;
};

// Files and addresses handed to the desktop are recorded here instead of being opened.
class AcilanDosyalar : public QObject {
    Q_OBJECT
public:
    AcilanDosyalar();
    ~AcilanDosyalar() override;
    QStringList yollar() const;

public Q_SLOTS:
    void ac(const QUrl& adres);

private:
    QList<QUrl> m_adresler;
};

// A list layout with one field per record ("Ad") whose handler sets the margins
// 500/700/500/400 twips when the report initialises and again when it starts, as the
// program's layouts do.
class ListeIsleyici : public report::ReportHandler {
public:
    void initialize(report::Report& r) override;
    void reportStart(report::Report& r) override;
    int initializeSayisi = 0;
};

struct ListeRaporu {
    explicit ListeRaporu(const QString& ad = QStringLiteral("Act_DenemeListesi"), int satir = 3);
    report::MemoryTable tablo;
    ListeIsleyici isleyici;
    std::unique_ptr<report::Report> rapor;
};

// The left edge of the first page's "FLD_AD" item, which stands at x 0 of its section.
double ilkAlanSolu(const report::Document& sayfalar);

}  // namespace nuvri::test
