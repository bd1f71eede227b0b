#pragma once
// The cases of a parameterized test as structs with a `name`: GoogleTest
// prints each case by its name, and names each test after it.
#include <concepts>
#include <ostream>
#include <string>

namespace namedcases {

template <class Case>
concept Named = requires(const Case& c) {
    { std::string(c.name) } -> std::same_as<std::string>;
};

// GoogleTest finds it by the case's namespace: `using namedcases::PrintTo;` there.
template <Named Case>
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// INSTANTIATE_TEST_SUITE_P(..., namedcases::ByName{}): each test named after its case.
struct ByName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return std::string(info.param.name);
    }
};

}  // namespace namedcases
