// The windows the main menu's dispatcher can open, by their established names. Each
// subsystem registers its windows at start-up (a function the program calls), so earlier
// parts of the program open later windows without including them.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

namespace nuvri {

// Makes the window, owned by `parent`; the dispatcher sets its public properties
// (Qt properties named as the old public members) before it shows it.
using PencereFabrikasi = std::function<QWidget*(QWidget* parent)>;

void PencereKaydet(const QString& pencereAdi, PencereFabrikasi fabrika);
bool PencereKayitliMi(const QString& pencereAdi);
QStringList KayitliPencereler();

// The window, or nullptr when no subsystem registered it. Each (name, value) of
// `ozellikler` is set as a property of the window before it is returned.
QWidget* PencereOlustur(const QString& pencereAdi, QWidget* parent,
                        const QVariantMap& ozellikler = {});

// Forgets every registration (tests).
void PencereKayitlariniTemizle();

}  // namespace nuvri
