VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "四则运算"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "第一个数"
      Height          =   255
      Left            =   480
      TabIndex        =   0
      Top             =   600
      Width           =   975
   End
   Begin VB.Label Label2 
      Caption         =   "第二个数"
      Height          =   255
      Left            =   480
      TabIndex        =   1
      Top             =   1200
      Width           =   975
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   1560
      TabIndex        =   2
      Text            =   ""
      Top             =   540
      Width           =   2175
   End
   Begin VB.TextBox Text2 
      Height          =   375
      Left            =   1560
      TabIndex        =   3
      Text            =   ""
      Top             =   1140
      Width           =   2175
   End
   Begin VB.CommandButton Command1 
      Caption         =   "计算"
      Height          =   495
      Left            =   1680
      TabIndex        =   4
      Top             =   2040
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim a As Double, b As Double
    a = Val(Text1.Text)
    b = Val(Text2.Text)
    Form2.List1.Clear
    Form2.List1.AddItem "和：" & a + b
    Form2.List1.AddItem "差：" & a - b
    Form2.List1.AddItem "积：" & a * b
    If b <> 0 Then
        Form2.List1.AddItem "商：" & a / b
    Else
        Form2.List1.AddItem "除数不能为0"
    End If
    Form2.Show
    Me.Hide
End Sub
