// Pop-up menus: up to 8 menus of up to 15 options.
#pragma once

namespace zf {

using IdleFunction = void (*)();

void pmcolor(int text, int border, int highlight);
void pmidle(IdleFunction function);
int pmopen(int top, int left, const char* title, int count, const char* const* options, int border);
int pmrun(int menu);
void pmclose(int menu);

}  // namespace zf
