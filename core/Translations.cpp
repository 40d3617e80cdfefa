/*
 * Picks the text for the device's language. An entry left out is a null pointer, so `en` must be
 * given or the result is null too.
 */
#include "core/Translations.h"

#include "engine/Runtime.h"

const char* Translate(const Translations& texts) {
    const char* text = texts.In(Phone::Language());
    return text ? text : texts.en;
}
