# 保育士みき: 人見知りで、園の子どもたちとうまく話せない。おもちゃを話のきっかけにしていく。

== みき 0
@show Right みき 1
女: はぁ。今日もダメだったな…。
@show Left サブ 0
@jump Left
サブ: お嬢さん、ため息なんかついて\nどうしたんだい？\n(最近こういう客が多いな…)
@jump Right
女: あ、すみません…。\n私、保育園で保育士を\nしてるんです。
@jump Right
女: でも、人見知りで…\n園の子どもたちと、\nうまくお話ができなくて。
@show Left サブ 2
@jump Left
サブ: 子ども相手に人見知りかい。\nそりゃ難儀だな。
@jump Right
女: 今日も「せんせい、なんで\nしゃべらないの？」って\n言われちゃいました…。
@show Left サブ 0
@jump Left
サブ: 何か、話のきっかけでも\nありゃいいんだがな。
@show Right みき 3
@jump Right
女: きっかけ…！\nそういえば、ゆうたくんって子が\nヒーローが大好きで…。
@show Right みき 0
@jump Right
女: ずっと欲しがってる\n限定フィギュアがあれば、\nお話できるかもしれません！
@jump Left
サブ: なるほどな。おもちゃを\n話のタネにしようってわけか。
@jump Right
女: あの…その限定フィギュア、\nひとつ探してもらえませんか？
-- request
@show Left サブ 0
@show Right みき 0
@goods figure1 1
@waiting 限定フィギュアか。今取り立ててくるから、待っててくれよ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、限定フィギュアだ。\n俺は闇金屋のサブ。\n困ったらまた来な。
@jump Right
みき: ありがとうございます！\n私、みきっていいます。\nゆうたくんに、話しかけてみます！

== みき 1
# フィギュアは渡せたが、話せなかった。今度はくまの人形劇。
@show Right みき 1
みき: はぁ。今日もだめだった..。
@show Left サブ 0
@jump Left
サブ: よう、みき。\nフィギュアはどうだった？\nゆうたとは話せたのか？
@jump Right
みき: それが…「はい」って渡して、\nそのまま逃げちゃいました…。
@show Right みき 0
@jump Right
みき: でも、くまさんの人形劇なら、\nくまさんの声でお話できるかもって！\nテディベアを9匹、お願いします！
-- request
@show Left サブ 0
@show Right みき 0
@goods doll1 9
@waiting テディベア9匹か。今取り立ててくるから、待っててくれよ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、アンティークのテディベア\n9匹だ。\nずいぶん大家族のくまだな。
@jump Right
みき: ありがとうございます！\nくまさん一家、がんばります！

== みき 2
# 人形劇は大成功。でも、くまがいないとまだ話せない。
@show Right みき 0
@show Left サブ 0
@jump Left
サブ: おう、みき。\n \n園児とは話せたか？
@jump Right
みき: はい！くまさんの人形劇、\n大人気なんです！\nくまさんの声でなら、\nいっぱいお話しできました！
@jump Left
サブ: やるじゃねぇか。\nで、くまがいねぇときは？
@show Right みき 1
@jump Right
みき: …まだ、むりです。\nなので、園で流行ってる\nレトロゲームを30本、ぜんぶ\nやりこんで、話のタネにします！
-- request
@show Left サブ 0
@show Right みき 0
@goods game3 30
@waiting レトロゲームソフト30本か。今取り立ててくるから、待っててくれよ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、レトロゲームソフト30本だ。\n…徹夜はほどほどにしとけよ。
@jump Right
みき: はい！\nもう有給も取ってあります！

== みき 3
# お遊戯会の人形。その帰り道、ゆうたが不良にからまれる。
@show Right みき 0
@show Left サブ 0
@jump Left
サブ: よう、みき。\n \n園児とは仲良くなれたか？
@jump Right
みき: はい！ゲームの話で、\n男の子たちとは少しずつ…。\nあとは、女の子たちとも\n仲良くなりたくて。
@jump Right
みき: 今度のお遊戯会で、お姫様の\n劇をやるんです。クラスのみんなに\n1体ずつ、お姫様の人形を18体！
-- request
@show Left サブ 0
@show Right みき 0
@goods doll3 18
@waiting お姫様の人形18体か。今取り立ててくるから、待っててくれよ。\n \n(たしか「
-- fulfilled
@jump Left
サブ: ほら、お姫様の人形18体だ。
@jump Right
みき: ありがとうございます！\nみんな、きっとよろこびます！
# その日の夕方、園の近くの路地で。
@reset
@show LeftLeft 不良1 0
@show LeftRight 不良2 0
@show Right 子ども 1
@jump LeftLeft
不良1: おいチビ、いいモン持ってんじゃねぇか。\nちょっと貸せよ。
@jump Right
子ども: やだ！\nこれ、みきせんせいに\nもらったんだもん！
@jump LeftRight
不良2: 男のくせにお人形かよ～。\nだっせぇ！
@show Left サブ 0
@jump Left
サブ: おい。\nガキ相手に、なにやってんだ。
@jump LeftLeft
不良1: あぁん？\nなんだテメェは…
@shake
: ドカッ！バキッ！
@show LeftLeft 不良1 1
@show LeftRight 不良2 1
@jump LeftRight
不良2: お、おぼえてろ～！
@show LeftLeft Null
@show LeftRight Null
@jump Left
サブ: 大丈夫か、ぼうず。\nケガはねぇか？
@show Right 子ども 0
@jump Right
子ども: うん！\nありがとう、おじちゃん！\nおじちゃん、だぁれ？
@show Left サブ 2
@jump Left
サブ: 俺か？サブってんだ。\n…おじちゃんはやめろ。
@jump Right
子ども: ありがとう、サブちゃん！
# 翌日、闇金屋で。
@reset
@show Left サブ 0
@show Right みき 2
@jump Right
みき: サブさん！\nゆうたくんを助けてくれたって…\n本当にありがとうございます！
@show Right みき 0
@jump Right
みき: ゆうたくんが泣きながら戻ってきて、\n私、気づいたら抱きしめて、\nいっぱいお話してたんです。\nおもちゃもくまさんもなしで…！
@jump Left
サブ: なんだ、ちゃんと話せるじゃねぇか。\nもう立派な先生だな。

== みき 4
# 子どもたちの呼び方がうつった。そこへ園長がすっ飛んでくる。
@clear
@show Right みき 0
みき: サブちゃん。
@show Left サブ 1
@jump Left
サブ: サ、サブちゃん！？\nいきなりなんだよ、みき。
@jump Right
みき: ふふ。園の子たちがみんな\nそう呼んでるので、\nうつっちゃいました。
@show Left サブ 2
@jump Left
サブ: ゆうたのやつ、\n言いふらしやがったな…。
@jump Right
みき: 今日はお礼に来たんです。\nあれから私、子どもたちと\nふつうにお話しできてるんですよ。
@show Left サブ 0
@jump Left
サブ: そりゃよかった。\nお礼なら、現金でも\n受けつけてるぜ。
@shake
？？？: みき先生！\nこんなところにいたんですか！
@show Center 園長 0
@show Right みき 3
@jump Right
みき: え、園長先生！？
@jump Center
園長: みき先生が闇金屋に通ってるって\nうわさを聞いて、飛んできたんです！\nまさか、借金なんて…！
@show Left サブ 2
@jump Left
サブ: いや、俺は別に…。
@show Right みき 0
@jump Right
みき: ちがいます、園長先生！\nサブさんは、私と子どもたちを\nつないでくれた人なんです！
@jump Center
園長: …まあ。みき先生が、\nこんなにはっきり\nものを言うなんて。
@jump Center
園長: あなたが、ゆうたくんを助けた\n「サブちゃん」なのね。\n今度のお遊戯会、ぜひいらして。\nみんな、あなたの席をとってるのよ。
@jump Right
みき: お姫様の劇、\nみんなでいっぱい練習してます。\n \n…来てくれますよね？
@show Left サブ 0
@jump Left
サブ: …しょうがねぇな。\nいちばん前の席、\n空けとけよ。
@title 保育士みき編　完
