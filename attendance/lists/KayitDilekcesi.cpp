// The record window's petitions.
#include "attendance/lists/KayitDilekcesi.h"

#include "attendance/lists/IzinDilekceleri.h"
#include "core/documents/IzgaraBelgesi.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace nuvri {

// Stands in for a dialog without opening one: the constructor builds a small labelled window, but
// exec() does not show it and instead has the stored factory make a report handler for the
// preview.
KayitDilekcesi::KayitDilekcesi(QString duzenAdi, QString disaAktarmaAdi, IsleyiciYapici yapici,
                               QWidget* kayitPenceresi)
    : QDialog(kayitPenceresi),
      m_duzenAdi(std::move(duzenAdi)),
      m_disaAktarmaAdi(std::move(disaAktarmaAdi)),
      m_yapici(std::move(yapici))
{
    setObjectName(m_duzenAdi);
    setWindowTitle(QStringLiteral("Dilekçe"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(new QLabel(QStringLiteral("Dilekçe öğrenci kayıt penceresinden basılır."), this));
}

int KayitDilekcesi::exec()
{
    // Owned by this local and lent to the preview by reference, so the handler lives until
    // BelgeyiOnizle returns.
    const std::unique_ptr<report::ReportHandler> isleyici =
        m_yapici(KayitDilekceGirdileri::oku(parentWidget()));
    BelgeyiOnizle(QStringLiteral("attendance"), m_duzenAdi, *isleyici, m_disaAktarmaAdi, parentWidget());
    // Accepted whatever happened in the preview.
    return QDialog::Accepted;
}

}  // namespace nuvri
