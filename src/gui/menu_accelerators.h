#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;

// Menu letters ("&Datei": Alt+D): within one menu every item must have its own letter, or the
// keyboard reaches only the first of them. The language tables were written one caption at a
// time, so the letters are made unique when the captions are applied.
namespace rg4gui {

// The caption's letter in lower case ("Ö&ffnen" → 'f'); a null QChar when it has none. "&&" is a
// literal ampersand.
QChar AcceleratorOf(const QString& caption);
// The caption without any accelerator mark ("&&" stays).
QString WithoutAccelerator(const QString& caption);
// The captions in order, each keeping its first letter when no earlier caption has taken it;
// otherwise the mark moves to the first letter or digit of the caption that is still free, and
// is dropped when none is. Captions without a mark stay as they are.
QStringList UniqueAccelerators(const QStringList& captions);
// The same for the texts of these actions (separators are skipped).
void MakeAcceleratorsUnique(const QList<QAction*>& actions);

}  // namespace rg4gui
