#!/usr/bin/env bash
# What a screen reader finds on each screen of the real game: every button,
# entry, switch and tab has a name with a letter in it, unique on its screen;
# each window is announced by its screen's title; the name field is labelled
# by its caption; the entry is named after each string to type.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/player.sh"
start_playing

# The controls of the screen with that landmark, and its window's name.
expect_named_controls() {
    local screen=$1 title=$2 controls role name repeated
    controls=$(screen_text controls "$screen") || fail "the screen with \"$screen\" is not shown"
    [ -n "$controls" ] || fail "the screen with \"$screen\" shows no controls"
    while IFS=$'\t' read -r role name; do
        [[ $name =~ [[:alpha:]] ]] || fail "on the screen with \"$screen\" a $role is called \"$name\""
    done <<<"$controls"
    repeated=$(cut -f 2 <<<"$controls" | sort | uniq -d)
    [ -z "$repeated" ] || fail "on the screen with \"$screen\" more than one control is called \"$repeated\""
    [ "$(screen_text window "$screen")" = "$title" ] ||
        fail "the window with \"$screen\" is called \"$(screen_text window "$screen")\", expected \"$title\""
}

home_tab() { open_tab Home; }
profile_tab() { open_tab Profile; }
about_tab() { open_tab About; }
typing_game() { start_typing_game Easy; }
coin_shop() { open_coin_shop; }
tapping() { go_tapping; }
back_home() {
    leave Earth
    leave "Get More Coins"
}
alien_shop() { open_alien_shop; }

#   open          landmark           window title                    then
rows=(
    "home_tab     |Profile           |Zephyrand – Home               |:"
    "profile_tab  |Profile           |Zephyrand – Home               |:"
    "about_tab    |Profile           |Zephyrand – Home               |:"
    "typing_game  |Typing Easy       |Zephyrand – Typing             |leave Typing\\ Easy"
    "coin_shop    |Get More Coins    |Zephyrand – Get More Coins     |:"
    "tapping      |Earth             |Zephyrand – Tapping            |back_home"
    "alien_shop   |Get More Aliens   |Zephyrand – Get More Aliens    |leave Get\\ More\\ Aliens"
)
for row in "${rows[@]}"; do
    IFS='|' read -r open screen title then <<<"$row"
    read -r open <<<"$open"
    screen=$(sed 's/ *$//' <<<"$screen")
    title=$(sed 's/ *$//' <<<"$title")
    "$open"
    eventually screen_text controls "$screen" || fail "$open did not show the screen with \"$screen\""
    expect_named_controls "$screen" "$title"
    eval "$then"
    pass "$open: every control has a name of its own; the window is \"$title\""
done

open_tab Profile
[ "$(screen_text name Profile role:text)" = "Player Name:" ] || fail "the name field is not labelled by \"Player Name:\""
pass "the name field is labelled by its caption"

# The entry is named after the string dealt, letter by letter, and a screen
# reader hears of each new name while the player types. (What Orca says is
# seen in e2e_orca.)
start_typing_game Easy
word=$(text_once_shown "Typing Easy" "about:Word to type")
[ "$(screen_text name "Typing Easy" role:text)" = "$(spelt "$word")" ] ||
    fail "the entry is called \"$(screen_text name "Typing Easy" role:text)\" while \"$word\" is dealt"
[ "$(shown_text "Typing Easy" about:Coins)" = 2 ] && [ "$(shown_text "Typing Easy" about:Time)" -ge 0 ] ||
    fail "the coins and the clock cannot be read"
screen_text renames "Typing Easy" role:text 6 >"$WORK/renames" &
PIDS+=($!)
eventually grep -q listening "$WORK/renames" || fail "nothing listens for the entry's names"
sleep 0.5
type_keys "$word"
expect_shown "Typing Easy" "after:Coins:" 4
next=$(text_once_shown "Typing Easy" "about:Word to type")
[ "$(screen_text name "Typing Easy" role:text)" = "$(spelt "$next")" ] || fail "the entry was not named after \"$next\""
# The same string twice in a row is no new name to hear.
if [ "$next" != "$word" ]; then
    eventually grep -qxF "$(spelt "$next")" "$WORK/renames" || fail "a screen reader did not hear of \"$next\""
fi
pass "the entry is named after each string dealt, spelt, and screen readers hear of it"

quit_game
