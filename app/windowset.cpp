// SPDX-License-Identifier: MIT
#include "windowset.h"

#include "addsub4f.h"
#include "help.h"
#include "subtractor1f.h"
#include "subtractor1h.h"
#include "subtractor4f.h"
#include "subtractors.h"

WindowSet::WindowSet()
    : m_subtractors(std::make_unique<TfSubtractors>()),
      m_subtractor1h(std::make_unique<TfSubtractor1h>()),
      m_subtractor1f(std::make_unique<TfSubtractor1f>()),
      m_subtractor4f(std::make_unique<TfSubtractor4f>()),
      m_addSub4f(std::make_unique<TfAddSub4f>()),
      m_help(std::make_unique<TfHelp>())
{
}

WindowSet::~WindowSet() = default;
