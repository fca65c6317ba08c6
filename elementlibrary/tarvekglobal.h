/*
 * Marks symbols for export when TARVEK_LIBRARY is defined, otherwise for import.
 */
#ifndef TARVEKGLOBAL_H
#define TARVEKGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(TARVEK_LIBRARY)
#define TARVEK_EXPORT Q_DECL_EXPORT
#else
#define TARVEK_EXPORT Q_DECL_IMPORT
#endif

#endif // TARVEKGLOBAL_H
