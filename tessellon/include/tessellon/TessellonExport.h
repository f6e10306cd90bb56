/*
 * Exports the library's symbols when building it, and imports them otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(TESSELLON_BUILDING_LIBRARY)
#define TESSELLON_EXPORT Q_DECL_EXPORT
#else
#define TESSELLON_EXPORT Q_DECL_IMPORT
#endif
