#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace qb::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// Test classes register themselves so one executable per area runs them all.
std::vector<std::pair<const char*, TestFactory>>& registeredTests();

struct TestRegistration {
    TestRegistration(const char* name, TestFactory factory) {
        registeredTests().emplace_back(name, std::move(factory));
    }
};

} // namespace qb::test

// QB_REGISTER_TEST(Class); a long class adds N, the number of ctest entries its rows are dealt to.
#define QB_REGISTER_TEST(TestClass, ...)                                                                     \
    static const ::qb::test::TestRegistration qbTestRegistration_##TestClass {                               \
#TestClass, [] { return std::unique_ptr<QObject>(new TestClass); }                                   \
    }
