/*
 * Holds the interface language flag, Chinese until something sets it.
 */
#include "base/uilanguage.h"

quint8 bEnglishUi = 0;
