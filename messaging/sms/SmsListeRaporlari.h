// The printed side lists of the send window: AR_TelefonuKayitli_Olmayanlar (recipients
// without a recorded phone number) and AR_Kontoru_Olmayanlar (students left out for lack of
// credit). Both print the rows of the window's list, one line per row, with a running number.
// The layouts travel inside the program as ":/reports/messaging/<Name>.xml".
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// Reads one of the messaging layouts; throws report::LayoutError when it cannot be read.
report::Layout MesajRaporDuzeni(const QString& ad);

// Rows hold the list's five columns: number, first name, surname, class, message (or reason).
class SmsYanListeRaporu : public report::ReportHandler {
public:
    SmsYanListeRaporu(QList<QStringList> satirlar, QString baslik, QString altBaslik = QString());

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString telefonsuzDisaAktarmaAdi() { return QStringLiteral("Telefonu_Kayitli_Olmayanlar"); }
    static QString kontorsuzDisaAktarmaAdi() { return QStringLiteral("Kontörü_Olmayanlar"); }

private:
    QList<QStringList> m_satirlar;
    QString m_baslik;
    QString m_altBaslik;
    int m_sayac = 0;
};

} // namespace nuvri
